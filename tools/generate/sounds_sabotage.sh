# Sabotage points, the machine sabotage and fires: the primed bomb, the explosion, the fire's
# crackle, the sabotage belt's rumble and the informant's warning.
# Sourced by sounds.sh, which gives sox, save, voice, TMP and RATE.

# A fuse fizzing over a quick tick.
sabotage_bomb_primed() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 1.0 whitenoise highpass 2500 tremolo 30 60 vol 0.25
    sox -n -r $RATE -c 1 "$TMP/t.wav" synth 0.03 square 1200 fade q 0.002 0.03 0.02 pad 0 0.22
    sox "$TMP/t.wav" "$TMP/t.wav" "$TMP/t.wav" "$TMP/t.wav" "$TMP/b.wav"
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" trim 0 1.0 fade q 0.02 1.0 0.1
    save levelSounds/bombPrimed.ogg
}

# A deep boom with a rumbling tail.
sabotage_explosion() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 1.6 brownnoise lowpass 400 fade q 0.005 1.6 1.3 vol 0.9
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.5 sine 70-30 fade q 0.002 0.5 0.4
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" trim 0 1.6
    save levelSounds/explosion.ogg
}

# A crackling fire, even enough to loop.
sabotage_burning() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 2.0 brownnoise lowpass 900 vol 0.4
    sox -n -r $RATE -c 1 "$TMP/c.wav" synth 0.015 whitenoise highpass 2000 fade q 0.001 0.015 0.01 pad 0 0.17
    sox "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" \
        "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/b.wav"
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" trim 0 2.0
    save levelSounds/burning.ogg
}

# The sabotage belt rolling: a low hum with the rollers' clatter.
sabotage_conveyor_move() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 1.2 sawtooth 55 lowpass 500 tremolo 8 40 vol 0.4
    sox -n -r $RATE -c 1 "$TMP/c.wav" synth 0.02 pinknoise bandpass 1500 500 fade q 0.001 0.02 0.015 pad 0 0.13
    sox "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/b.wav"
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" trim 0 1.2
    save levelSounds/conveyorMove.ogg
}

FEATURE_SOUNDS+=(sabotage_bomb_primed sabotage_explosion sabotage_burning sabotage_conveyor_move)

VOICE_LINES+=$'\nhokkienVO/h_hide.ogg|en-us+f3|Here they come.. Hide quickly!'
