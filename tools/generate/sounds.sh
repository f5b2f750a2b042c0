#!/bin/bash
# Makes the game's sounds with sox (effects and music) and espeak-ng (spoken lines).
#   bash tools/generate/sounds.sh [AUDIO_DIR] [--voices]
# AUDIO_DIR defaults to Data/Audio of this repository. Files are Ogg Vorbis, 22050 Hz mono.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="${1:-$HERE/../../Data/Audio}"
VOICES=0
[[ "${2:-}" == "--voices" || "${1:-}" == "--voices" ]] && VOICES=1
[[ "$OUT" == "--voices" ]] && OUT="$HERE/../../Data/Audio"

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
RATE=22050
# Repeatable noise, so remaking the sounds gives the same files.
sox() { command sox -R "$@"; }

# save NAME: converts $TMP/cur.wav into $OUT/NAME (relative path ending in .ogg).
save() {
    mkdir -p "$(dirname "$OUT/$1")"
    sox "$TMP/cur.wav" -r $RATE -c 1 -C 0 "$OUT/$1" norm -3
}

# Effects ------------------------------------------------------------------

# Two soft steps on a wooden floor; it loops while a player walks.
step() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.07 brownnoise lowpass 900 fade q 0.005 0.07 0.05 pad 0 0.18
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.07 brownnoise lowpass 700 fade q 0.005 0.07 0.05 pad 0 0.18
    sox "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav" vol 0.8
    save levelSounds/step.ogg
}

# A quick cloth-and-cardboard grab.
grab() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.18 pinknoise bandpass 1800 1200 fade q 0.01 0.18 0.12
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.18 sine 320-180 fade q 0.01 0.18 0.1
    sox -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav"
    save levelSounds/grabbing.ogg
}

# A creaking wooden door that closes with a thud.
door() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.5 sawtooth 180-140 sawtooth 183-137 lowpass 1200 tremolo 22 60 \
        fade q 0.05 0.5 0.15 vol 0.4
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.25 brownnoise lowpass 300 fade q 0.002 0.25 0.2
    sox "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav"
    save levelSounds/door.ogg
}

# A small switch click.
button() {
    sox -n -r $RATE -c 1 "$TMP/cur.wav" synth 0.04 square 1400 fade q 0.001 0.04 0.03 pad 0 0.05
    save levelSounds/button.ogg
}

# A metal locker door.
locker() {
    sox -n -r $RATE -c 1 "$TMP/cur.wav" synth 0.4 pluck 220 pluck 331 pluck 467 fade q 0.001 0.4 0.35 \
        overdrive 10 lowpass 2500
    save levelSounds/locker.ogg
}

# A rising three-note chime.
checkpoint() {
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.12 sine C6 fade q 0.005 0.12 0.08
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.12 sine E6 fade q 0.005 0.12 0.08
    sox -n -r $RATE -c 1 "$TMP/c.wav" synth 0.35 sine G6 fade q 0.005 0.35 0.3
    sox "$TMP/a.wav" "$TMP/b.wav" "$TMP/c.wav" "$TMP/cur.wav" reverb 30
    save levelSounds/checkPoint.ogg
}

menu_blips() {
    sox -n -r $RATE -c 1 "$TMP/cur.wav" synth 0.06 triangle A5 fade q 0.002 0.06 0.04
    save menuSounds/button_select.ogg
    sox -n -r $RATE -c 1 "$TMP/a.wav" synth 0.07 triangle A5 fade q 0.002 0.07 0.03
    sox -n -r $RATE -c 1 "$TMP/b.wav" synth 0.14 triangle E6 fade q 0.002 0.14 0.1
    sox "$TMP/a.wav" "$TMP/b.wav" "$TMP/cur.wav"
    save menuSounds/button_confirm.ogg
}

# Music --------------------------------------------------------------------

# tune NOTES...: each note is PITCH:BEATS (PITCH "r" is a rest); sleigh bells ride on every beat.
tune() {
    local beat=0.22 parts=() i=0
    for spec in "$@"; do
        local pitch="${spec%%:*}" beats="${spec##*:}"
        local len
        len=$(awk -v b="$beats" -v t="$beat" 'BEGIN { printf "%.3f", b * t }')
        if [[ "$pitch" == r ]]; then
            sox -n -r $RATE -c 1 "$TMP/n$i.wav" trim 0 "$len"
        else
            sox -n -r $RATE -c 1 "$TMP/n$i.wav" synth "$len" pluck "$pitch" synth "$len" sine mix "$pitch" \
                fade q 0.005 "$len" "$(awk -v l="$len" 'BEGIN { printf "%.3f", l * 0.6 }')" vol 0.7
        fi
        parts+=("$TMP/n$i.wav")
        i=$((i + 1))
    done
    sox "${parts[@]}" "$TMP/melody.wav"
    local total
    total=$(soxi -D "$TMP/melody.wav")
    sox -n -r $RATE -c 1 "$TMP/bell.wav" synth 0.05 whitenoise highpass 6000 fade q 0.001 0.05 0.045 pad 0 0.17
    local count
    count=$(awk -v t="$total" -v b="$beat" 'BEGIN { printf "%d", t / b }')
    local bells=()
    for ((k = 0; k < count; k++)); do bells+=("$TMP/bell.wav"); done
    sox "${bells[@]}" "$TMP/bells.wav" vol 0.25
    sox -m "$TMP/melody.wav" "$TMP/bells.wav" "$TMP/cur.wav" trim 0 "$total" reverb 25
}

# plain_line OUT BEAT WAVE NOTES...: a plain line of PITCH:BEATS notes ("r" rests) without bells.
plain_line() {
    local out="$1" beat="$2" wave="$3" parts=() i=0
    shift 3
    for spec in "$@"; do
        local pitch="${spec%%:*}" beats="${spec##*:}" len
        len=$(awk -v b="$beats" -v t="$beat" 'BEGIN { printf "%.3f", b * t }')
        if [[ "$pitch" == r ]]; then
            sox -n -r $RATE -c 1 "$TMP/l$i.wav" trim 0 "$len"
        else
            sox -n -r $RATE -c 1 "$TMP/l$i.wav" synth "$len" "$wave" "$pitch" \
                fade q 0.01 "$len" "$(awk -v l="$len" 'BEGIN { printf "%.3f", l * 0.5 }')" vol 0.6
        fi
        parts+=("$TMP/l$i.wav")
        i=$((i + 1))
    done
    sox "${parts[@]}" "$out"
}

# bass_song FILE TEMPO: the melody tune() left in cur.wav, slowed by TEMPO, over $TMP/bass.wav
# (already at the slowed pace); saved as a loop that ends on a soft fade.
bass_song() {
    sox "$TMP/cur.wav" "$TMP/melody_slow.wav" tempo "$2"
    local total
    total=$(soxi -D "$TMP/melody_slow.wav")
    sox "$TMP/bass.wav" "$TMP/bass_fit.wav" vol 0.5 pad 0 "$total" trim 0 "$total"
    sox -m "$TMP/melody_slow.wav" "$TMP/bass_fit.wav" "$TMP/cur.wav" fade q 0.02 "$total" 0.3
    save "$1"
}

JINGLE=(E5:1 E5:1 E5:2 E5:1 E5:1 E5:2 E5:1 G5:1 C5:1.5 D5:0.5 E5:4
        F5:1 F5:1 F5:1.5 F5:0.5 F5:1 E5:1 E5:1 E5:0.5 E5:0.5 E5:1 D5:1 D5:1 E5:1 D5:2 G5:2)

music() {
    tune "${JINGLE[@]}"
    save loading/loading.ogg
    # The same tune, slower and without a tail, loops cleanly.
    tune "${JINGLE[@]}" r:2
    sox "$TMP/cur.wav" "$TMP/loop.wav" tempo 0.85
    mv "$TMP/loop.wav" "$TMP/cur.wav"
    save bgMusic/JingleLoop.ogg
}

# Spoken lines -------------------------------------------------------------

# voice FILE VOICE TEXT: speaks TEXT into FILE (relative to the audio folder).
voice() {
    espeak-ng -v "$2" -s 150 -p 55 -w "$TMP/cur.wav" "$3"
    save "$1"
}

# Lines to speak with --voices: FILE|VOICE|TEXT, one per line.
VOICE_LINES=$(cat <<'EOF'
EOF
)

voices() {
    while IFS='|' read -r file v text; do
        [[ -z "$file" ]] && continue
        voice "$file" "$v" "$text"
    done <<< "$VOICE_LINES"
}

# Each game feature makes its own sounds in sounds_<feature>.sh: it defines functions and lists
# them in FEATURE_SOUNDS, and adds its spoken lines to VOICE_LINES. Sourced after the helpers above.
FEATURE_SOUNDS=()
for feature in "$HERE"/sounds_*.sh; do
    [[ -e "$feature" ]] || continue
    # shellcheck source=/dev/null
    source "$feature"
done

step
grab
door
button
locker
checkpoint
menu_blips
music
for make in "${FEATURE_SOUNDS[@]}"; do "$make"; done
if [[ $VOICES == 1 ]]; then voices; fi
