# Guards, workers and security cameras: the scuffle, the camera light's flicker and the spoken lines.
# Sourced by sounds.sh, which gives sox, save, voice, TMP and RATE.

# A short dusty scuffle: thumps under a rustle.
guards_fighting() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.9 pinknoise bandpass 900 700 tremolo 9 80 fade q 0.02 0.9 0.3 vol 0.6
    sox -n -r $RATE -c 1 "$TMP/t.wav" synth 0.09 sine 110-50 fade q 0.002 0.09 0.07 pad 0 0.13
    sox "$TMP/t.wav" "$TMP/t.wav" "$TMP/t.wav" "$TMP/t.wav" "$TMP/b.wav"
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" trim 0 0.9
    save levelSounds/fighting.ogg
}

# A fluorescent tube buzzing back on with a few clicks.
guards_light_flicker() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.8 square 100 lowpass 1500 tremolo 23 90 fade q 0.01 0.8 0.2 vol 0.25
    sox -n -r $RATE -c 1 "$TMP/c.wav" synth 0.02 whitenoise highpass 3000 fade q 0.001 0.02 0.015 pad 0 0.11
    sox "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/c.wav" "$TMP/b.wav"
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" trim 0 0.8
    save levelSounds/lights_flcker.ogg
}

FEATURE_SOUNDS+=(guards_fighting guards_light_flicker)

VOICE_LINES+=$'\nvoiceOvers/caughtByEnemy.ogg|en-gb+m3|Got you! Off to the pen with you.'
VOICE_LINES+=$'\nvoiceOvers/alert.ogg|en-gb+m3|Hm? Who goes there?'
VOICE_LINES+=$'\nhokkienVO/h_guardAlert1.ogg|en-gb-scotland+m2|Fire! Everybody to the buckets!'
VOICE_LINES+=$'\nhokkienVO/h_guardPanic1.ogg|en-gb-scotland+m2|Oh no, oh no, it is everywhere!'
VOICE_LINES+=$'\nhokkienVO/h_guardCatchPlayer1.ogg|en-gb+m3|Stop right there, little elf!'
VOICE_LINES+=$'\nhokkienVO/h_randomNPC1.ogg|en-us+m4|Hey, watch where you are going!'
