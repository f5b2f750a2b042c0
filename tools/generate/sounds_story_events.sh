# The informant and the levels' story events: the informant's slide in and out, the levels' music
# (the normal loop, the running-out-of-time loop, the last night's loop) and the informant's lines.
# Sourced by sounds.sh, which gives sox, save, tune, voice, TMP and RATE.

# A vent grate sliding aside: a metal scrape rising, with a soft clunk.
events_informant_appears() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.45 pinknoise bandpass 2400 900 fade q 0.02 0.45 0.15 vol 0.5
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.12 sine 140-90 fade q 0.002 0.12 0.1 pad 0.35 0
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" trim 0 0.5
    save levelSounds/vurorazAppears.ogg
}

# The grate sliding back: the scrape falling, a lighter clunk.
events_informant_hides() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.4 pinknoise bandpass 2000 900 fade q 0.02 0.4 0.12 vol 0.5
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.1 sine 120-80 fade q 0.002 0.1 0.08 pad 0.32 0
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" trim 0 0.45
    save levelSounds/vurorazHides.ogg
}

# events_song FILE TEMPO NOTES...: the tune over a soft held bass, saved under FILE.
events_song() {
    local file="$1" tempo="$2"
    shift 2
    tune "$@"
    sox "$TMP/cur.wav" "$TMP/melody_t.wav" tempo "$tempo"
    local total
    total=$(soxi -D "$TMP/melody_t.wav")
    sox -n -r $RATE -c 1 "$TMP/pad.wav" synth "$total" sine "$EVENTS_BASS" sine "$EVENTS_FIFTH" vol 0.12 \
        fade q 0.05 "$total" 0.05
    sox -m "$TMP/melody_t.wav" "$TMP/pad.wav" "$TMP/cur.wav" trim 0 "$total"
    if [[ "$file" == *.wav ]]; then
        mkdir -p "$(dirname "$OUT/$file")"
        sox "$TMP/cur.wav" -r $RATE -c 1 -b 16 "$OUT/$file" norm -3
    else
        save "$file"
    fi
}

# The workshop at work: "Jolly Old Saint Nicholas" (traditional), easy and light. A WAV file.
events_music_normal() {
    EVENTS_BASS=C3 EVENTS_FIFTH=G3 events_song bgMusic/normal2.wav 0.9 \
        E4:1 E4:1 E4:1 E4:1 D4:1 D4:1 D4:2 C4:1 C4:1 C4:1 C4:1 E4:3 r:1 \
        G4:1 G4:1 G4:1 G4:1 F4:1 E4:1 F4:2 D4:1 E4:1 F4:1 D4:1 C4:3 r:1
}

# Time running out: the same kind of tune, quick and in a minor key over a ticking bass.
events_music_timeup() {
    EVENTS_BASS=A2 EVENTS_FIFTH=E3 events_song bgMusic/timeup.ogg 1.35 \
        A4:1 C5:1 E5:1 C5:1 A4:1 C5:1 E5:2 G4:1 B4:1 D5:1 B4:1 G4:1 B4:1 D5:2 \
        F4:1 A4:1 C5:1 A4:1 E4:1 G#4:1 B4:2 A4:4
}

# The last night: "We Three Kings" (traditional), slow and grave.
events_music_level_four() {
    EVENTS_BASS=E2 EVENTS_FIFTH=B2 events_song bgMusic/lvl4BGM.ogg 0.8 \
        B4:2 A4:1 G4:2 E4:1 F#4:1 G4:1 F#4:1 E4:3 B4:2 A4:1 G4:2 E4:1 F#4:1 G4:1 F#4:1 E4:3 \
        G4:2 G4:1 A4:2 A4:1 B4:2 B4:1 D5:1 C5:1 B4:1 A4:1 B4:1 A4:1 G4:2 F#4:1 E4:3 r:1
}

FEATURE_SOUNDS+=(events_informant_appears events_informant_hides events_music_normal events_music_timeup
                 events_music_level_four)

# The informant.
VOICE_LINES+=$'\nhokkienVO/h_vurorazHi.ogg|en-us+f3|Ah, hello there! Much obliged.'
VOICE_LINES+=$'\nvoiceOvers/rudolphintro.ogg|en-us+f3|Greetings! I am Vazevod ozi Dedorozavur!'
VOICE_LINES+=$'\nvoiceOvers/caughtByLight.ogg|en-us+f3|Was the trap not obvious enough?!'
VOICE_LINES+=$'\nvoiceOvers/evidenceNotEnd.ogg|en-us+f3|There are more evidences left. Keep it up!'
VOICE_LINES+=$'\nvoiceOvers/evidenceEnd.ogg|en-us+f3|Looks like that is the lot of them. Thanks for your help, fellas!'
VOICE_LINES+=$'\nhokkienVO/h_outOfTime.ogg|en-us+f3|We are almost out of time! Hurry up!'
VOICE_LINES+=$'\nhokkienVO/h_collectedAllEvidence.ogg|en-us+f3|Very good! See you outside!'
VOICE_LINES+=$'\nhokkienVO/h_giveEvidence.ogg|en-us+f3|Give it to me! Now!'
VOICE_LINES+=$'\nhokkienVO/h_lvl1VurorazStart.ogg|en-us+f3|Ignore Santa, let us get to work.'
VOICE_LINES+=$'\nhokkienVO/h_lvl1VurorazSabotage.ogg|en-us+f3|Sabotage that conveyor belt to cause a panic!'
VOICE_LINES+=$'\nhokkienVO/h_lvl1VurorazSabotage2.ogg|en-us+f3|Great! Now get out of there!'
VOICE_LINES+=$'\nhokkienVO/h_level4Choingsua.ogg|en-us+f3|Here is some backup for you all!'
VOICE_LINES+=$'\nhokkienVO/h_level4TakeSanta.ogg|en-us+f3|Take him! Take him!'
VOICE_LINES+=$'\nhokkienVO/h_level4End.ogg|en-us+f3|Excellent! Let us handle the rest!'
# The overseer opens the first level's chain.
VOICE_LINES+=$'\nhokkienVO/h_timeToWork.ogg|en-gb+m3|Ho ho ho! Time to work, my little elves!'
