# Story: the cutscenes' music (the opening, the contract, after level one, before level four, the
# endings), the game-over tune and line, and the closing slideshow's music.
# Sourced by sounds.sh (uses its sox, save, tune, plain_line and bass_song helpers, $TMP and $RATE).

# The opening: the four-note "Carol of the Bells" figure (traditional) over a quiet minor bass.
story_opening() {
    local notes=(A4:1 G4:0.5 A4:0.5 F4:1 A4:1 G4:0.5 A4:0.5 F4:1 A4:1 G4:0.5 A4:0.5 F4:1 A4:1 G4:0.5 A4:0.5 F4:1
                 C5:1 Bb4:0.5 C5:0.5 A4:1 C5:1 Bb4:0.5 C5:0.5 A4:1 D5:1 C5:0.5 D5:0.5 Bb4:1 A4:2 r:1)
    tune "${notes[@]}"
    plain_line "$TMP/bass_raw.wav" 0.22 sine D3:6 D3:6 F2:6 G2:6 D3:4
    sox "$TMP/bass_raw.wav" "$TMP/bass.wav" tempo 0.8
    bass_song Cutscenes/LevelCutScene1.ogg 0.8
}

# The contract: "Deck the Halls" (traditional), bright and quick.
story_contract() {
    local notes=(G4:1.5 F4:0.5 E4:1 D4:1 C4:1 D4:1 E4:1 C4:1 D4:0.5 E4:0.5 F4:0.5 D4:0.5 E4:1.5 D4:0.5 C4:1
                 B3:1 C4:2 r:1)
    tune "${notes[@]}"
    plain_line "$TMP/bass_raw.wav" 0.22 triangle C3:4 G2:4 F2:2 G2:2 C3:4 G2:2 C3:3
    sox "$TMP/bass_raw.wav" "$TMP/bass.wav" tempo 1.05
    bass_song "Cutscenes/URBAN DELIVERY - EasyListeningUpT MSCEZL1_21.ogg" 1.05
}

# After level one: "Good King Wenceslas" (traditional), steady and hopeful.
story_after_one() {
    local notes=(G4:1 G4:1 G4:1 A4:1 G4:1 G4:1 D4:2 E4:1 D4:1 E4:1 F#4:1 G4:2 G4:2
                 D5:1 C5:1 B4:1 A4:1 B4:1 A4:1 G4:2 E4:1 D4:1 E4:1 F#4:1 G4:2 G4:2 r:1)
    tune "${notes[@]}"
    plain_line "$TMP/bass_raw.wav" 0.22 sine G2:4 G2:4 C3:4 G2:4 G2:4 D3:4 C3:4 G2:5
    sox "$TMP/bass_raw.wav" "$TMP/bass.wav" tempo 0.85
    bass_song cutscenes/cutscene2.ogg 0.85
}

# Before level four: "God Rest Ye Merry Gentlemen" (traditional) in E minor, low and tense.
story_before_four() {
    local notes=(E4:1 E4:1 B4:1 B4:1 A4:1 G4:1 F#4:1 E4:1 D4:1 E4:1 F#4:1 G4:1 A4:1 B4:3 r:1
                 B4:1 C5:1 B4:1 A4:1 G4:1 F#4:1 E4:1 D4:1 E4:1 F#4:1 G4:1 F#4:1 E4:3 r:1)
    tune "${notes[@]}"
    plain_line "$TMP/bass_raw.wav" 0.22 sawtooth E2:4 E2:4 D2:4 B1:4 E2:4 C2:4 B1:4 E2:4
    sox "$TMP/bass_raw.wav" "$TMP/bass_soft.wav" lowpass 500
    sox "$TMP/bass_soft.wav" "$TMP/bass.wav" tempo 0.8
    bass_song Cutscenes/cutscene3.ogg 0.8
}

# The endings: "Joy to the World" (traditional), the falling scale of a happy end.
story_ending() {
    local notes=(D5:2 C#5:1.5 B4:0.5 A4:3 G4:1 F#4:2 E4:2 D4:3 A4:1 B4:3 B4:1 C#5:3 C#5:1 D5:6 r:2)
    tune "${notes[@]}"
    plain_line "$TMP/bass_raw.wav" 0.22 triangle D3:4 D3:4 G2:4 A2:4 D3:4 G2:4 A2:4 D3:4
    sox "$TMP/bass_raw.wav" "$TMP/bass.wav" tempo 0.9
    bass_song cutscenes/cutscene2_2.ogg 0.9
}

# Game over: a slow waltz that falls and waits.
story_game_over() {
    local notes=(A4:2 G4:1 F4:2 E4:1 D4:3 r:3 F4:2 E4:1 D4:2 C#4:1 D4:5 r:1)
    tune "${notes[@]}"
    plain_line "$TMP/bass_raw.wav" 0.22 sine D3:3 A2:3 Bb2:3 A2:3 D3:6
    sox "$TMP/bass_raw.wav" "$TMP/bass.wav" tempo 0.6
    bass_song "Cutscenes/WAITING FOR YOU - EasyListeningDow MSCEZL3_41.ogg" 0.6
}

# The closing slideshow: "Silent Night" (traditional), played once.
story_closing() {
    local notes=(G4:1.5 A4:0.5 G4:1 E4:3 G4:1.5 A4:0.5 G4:1 E4:3 D5:2 D5:1 B4:3 C5:2 C5:1 G4:3 r:1)
    tune "${notes[@]}"
    plain_line "$TMP/bass_raw.wav" 0.22 sine C3:6 C3:6 G2:6 C3:6 r:1
    sox "$TMP/bass_raw.wav" "$TMP/bass.wav" tempo 0.7
    bass_song bgMusic/LevelEndCutscene.ogg 0.7
}

FEATURE_SOUNDS+=(story_opening story_contract story_after_one story_before_four story_ending story_game_over
                 story_closing)
VOICE_LINES+=$'\nvoiceOvers/ggurselves.ogg|en+m3|Good game, yourselves. Try again!'
