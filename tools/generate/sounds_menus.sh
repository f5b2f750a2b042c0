# Menus: the banner's fanfare and music, the two main-menu tunes, the selection map's tune, the
# stamp of a signed contract, the level music the first door starts, and the group logo's line.
# Sourced by sounds.sh (uses its sox, save, tune, plain_line and bass_song helpers, $TMP and $RATE).

# "We Wish You a Merry Christmas" (traditional), in 3/4, with a plucked melody and a soft bass.
menus_merry() {
    local notes=(D4:1 G4:1 G4:0.5 A4:0.5 G4:0.5 F#4:0.5 E4:1 E4:1 E4:1 A4:1 A4:0.5 B4:0.5 A4:0.5 G4:0.5
                 F#4:1 D4:1 D4:1 B4:1 B4:0.5 C5:0.5 B4:0.5 A4:0.5 G4:1 E4:1 D4:0.5 D4:0.5 E4:1 A4:1 F#4:1
                 G4:2 r:1)
    tune "${notes[@]}"
    # Bass at the same 0.22 s beat before the slow-down: one note a bar.
    plain_line "$TMP/bass_raw.wav" 0.22 triangle r:1 G2:3 C3:3 A2:3 D3:3 B2:3 E3:3 C3:1.5 D3:1.5 G2:3
    sox "$TMP/bass_raw.wav" "$TMP/bass.wav" tempo 0.62
    bass_song "MainMenuReplacements/WE WISH YOU A MERRY CHRISTMAS - Holidays MSCHOL1_27.ogg" 0.62
}

# A slow waltz in A minor turning to C major: snow falling past a lit window.
menus_tapestry() {
    local notes=(E5:2 D5:1 C5:2 B4:1 A4:3 E4:3 F4:2 G4:1 A4:2 C5:1 B4:3 r:3
                 E5:2 D5:1 C5:2 D5:1 E5:3 G5:3 F5:2 E5:1 D5:2 B4:1 C5:5 r:1)
    tune "${notes[@]}"
    plain_line "$TMP/bass_raw.wav" 0.22 sine A2:3 A2:3 F2:3 G2:3 A2:3 E2:3 C3:3 C3:3 F2:3 G2:3 C3:6
    sox "$TMP/bass_raw.wav" "$TMP/bass.wav" tempo 0.55
    bass_song "MainMenuReplacements/WINTER TAPESTRY - Holidays MSCHOL1_72.ogg" 0.55
}

# An easy morning tune in C major for the selection map.
menus_break_of_day() {
    local notes=(C5:1 E5:1 G5:2 E5:1 D5:1 C5:2 A4:1 C5:1 D5:2 G4:2 r:1
                 C5:1 E5:1 G5:2 A5:1 G5:1 E5:2 F5:1 E5:1 D5:1 B4:1 C5:3 r:1)
    tune "${notes[@]}"
    plain_line "$TMP/bass_raw.wav" 0.22 sine C3:4 C3:4 F2:4 G2:4 C3:4 A2:4 F2:2 G2:2 C3:4
    sox "$TMP/bass_raw.wav" "$TMP/bass.wav" tempo 0.75
    bass_song "SelectionBGM/BREAK OF DAY - EasyListeningDow MSCEZL1_25.ogg" 0.75
}

# The banner's fanfare: a rising arpeggio with sleigh bells, and the looping banner music.
menus_banner() {
    tune G4:0.5 C5:0.5 E5:0.5 G5:1.5 E5:0.5 G5:2
    save menuSounds/Clause.ogg
    tune C5:1 E5:1 G5:1 E5:1 F5:1 A5:1 G5:2 E5:1 D5:1 C5:1 D5:1 E5:1 D5:1 C5:2 r:1
    plain_line "$TMP/bass.wav" 0.22 triangle C3:4 F2:2 C3:2 G2:4 C3:3 r:1
    bass_song bgMusic/Claus2.ogg 0.8
}

# A signed contract: a soft stamp and a bright chime.
menus_sign() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.18 brownnoise lowpass 400 fade q 0.002 0.18 0.16
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.6 pluck G5 pluck D6 fade q 0.005 0.6 0.5
    sox "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" reverb 20
    save bgMusic/loadEnd.ogg
}

# The workshop's level music that the first door starts; kept when another feature has made it.
menus_level_music() {
    [[ -e "$OUT/bgMusic/SantaMainBGM.ogg" ]] && return 0
    tune G4:1 C5:1 C5:0.5 D5:0.5 E5:1 C5:1 E5:1 D5:2 r:1 A4:1 D5:1 D5:0.5 E5:0.5 F5:1 D5:1 B4:1 C5:2 r:1
    plain_line "$TMP/bass.wav" 0.22 triangle C3:2 C3:2 G2:2 G2:2 r:1 D3:2 D3:2 G2:2 C3:2 r:1
    bass_song bgMusic/SantaMainBGM.ogg 0.9
}

FEATURE_SOUNDS+=(menus_merry menus_tapestry menus_break_of_day menus_banner menus_sign menus_level_music)
VOICE_LINES+=$'\nvoiceOvers/groupLogo.ogg|en+m3|Tinsel Team presents!'
