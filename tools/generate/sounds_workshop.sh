# The workshop floor: the belt's rumble, the furnace's roar, its intake and done chimes, the hammer,
# and the overseer's lines about bricks and presents.
# Sourced by sounds.sh, which gives sox, save, voice, TMP and RATE.

# A belt's motor and its rattling slats; it repeats while a brick rides.
workshop_conveyor() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 2.0 sawtooth 55 sawtooth 55.7 lowpass 400 vol 0.5
    sox -n -r $RATE -c 1 "$TMP/c.wav" synth 0.03 brownnoise lowpass 1800 fade q 0.002 0.03 0.02 pad 0 0.095
    sox "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" \
        "$TMP/b.wav"
    sox "$TMP/b.wav" "$TMP/b.wav" "$TMP/d.wav"
    sox -m "$TMP/a.wav" "$TMP/d.wav" "$TMP/cur.wav" trim 0 2.0 fade q 0.05 2.0 0.05
    save bgMusic/conveyor.ogg
}

# The furnace's low roar, looping while a player is near.
workshop_furnace() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 3.0 brownnoise lowpass 250 tremolo 0.7 40 vol 0.9
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 3.0 pinknoise bandpass 1200 600 tremolo 5 70 vol 0.15
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" fade q 0.1 3.0 0.1
    save bgMusic/Furnace.ogg
}

# A warm two-note chime: a present is done.
workshop_furnace_done() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.18 sine G5 fade q 0.005 0.18 0.1
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.5 sine C6 fade q 0.005 0.5 0.45
    sox "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" reverb 35
    save levelSounds/furnace_done.ogg
}

# A brick dropping into the flames: a soft whoosh and a crackle.
workshop_enter_furnace() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.45 pinknoise highpass 300 lowpass 3000 fade q 0.05 0.45 0.3 vol 0.7
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.45 sine 300-120 fade q 0.01 0.45 0.3 vol 0.5
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav"
    save levelSounds/object_enter_furnace.ogg
}

# Three hammer strikes on an anvil.
workshop_hammer() {
    sox -n -r $RATE -c 1 "$TMP/h.wav" synth 0.22 pluck 880 pluck 1320 sine 2100 fade q 0.001 0.22 0.2 pad 0 0.06
    sox "$TMP/h.wav" "$TMP/h.wav" "$TMP/h.wav" "$TMP/cur.wav" reverb 20
    save levelSounds/Hammer.ogg
}

FEATURE_SOUNDS+=(workshop_conveyor workshop_furnace workshop_furnace_done workshop_enter_furnace workshop_hammer)

VOICE_LINES+=$'\nvoiceOvers/wrongBrick.ogg|en-gb+m3|No, no! That one does not go in yet. Wrapper, box and ribbon!'
VOICE_LINES+=$'\nvoiceOvers/CraftedPresent.ogg|en-gb+m3|Ho ho! A fine present. Keep them coming!'
