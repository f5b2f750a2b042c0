# The overseer's lesson: his mumbling while he talks, and the lesson's spoken lines (the greeting,
# the door line, the line that starts the informant's chain in level one).
# Sourced by sounds.sh (uses its sox and save helpers, $TMP and $RATE).

# A grumpy mumble: short nasal syllables of wandering pitch with small pauses; played at a low volume.
tutorial_talking() {
    local parts=() i=0 pitches=(140 165 120 150 175 130 160 115 145 170 125 155)
    for round in 1 2 3; do
        for p in "${pitches[@]}"; do
            local len=0.$((11 + (i * 7) % 9))
            sox -n -r $RATE -c 1 "$TMP/m$i.wav" synth "$len" sawtooth "$p-$((p - 25))" sawtooth "$((p * 2 + 3))" \
                lowpass 900 tremolo 9 40 fade q 0.02 "$len" 0.05 vol 0.5
            parts+=("$TMP/m$i.wav")
            if (( i % 4 == 3 )); then
                sox -n -r $RATE -c 1 "$TMP/p$i.wav" trim 0 0.18
                parts+=("$TMP/p$i.wav")
            fi
            i=$((i + 1))
        done
    done
    sox "${parts[@]}" "$TMP/cur.wav"
    save levelSounds/talking.ogg
}

FEATURE_SOUNDS+=(tutorial_talking)
VOICE_LINES+=$'\nvoiceOvers/timeToWork.ogg|en-us+m7|Hey slaves! Now we gotta put you guys to work in time for Christmas!'
VOICE_LINES+=$'\nvoiceOvers/doorOpen.ogg|en-us+m7|What, our doors have issues? Ahem, I mean NOTHING is wrong!'
VOICE_LINES+=$'\nhokkienVO/h_santaIntro.ogg|en-us+m7|Quit dawdling in the doorway! Those presents will not wrap themselves!'
