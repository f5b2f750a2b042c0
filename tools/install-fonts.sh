#!/bin/sh
# Copies free fonts from Debian's font packages into Data/Fonts/ under the names the game opens.
# Needs fonts-liberation and fonts-dejavu-core.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
dest="$root/Data/Fonts"
mkdir -p "$dest"

copy() {
    for candidate in "$1" "$2"; do
        if [ -f "$candidate" ]; then
            cp "$candidate" "$dest/$3"
            echo "$3 <- $candidate"
            return 0
        fi
    done
    echo "install-fonts: no font found for $3 (tried $1, $2)" >&2
    return 1
}

lib=/usr/share/fonts/truetype/liberation
dj=/usr/share/fonts/truetype/dejavu
status=0
copy "$lib/LiberationSans-Regular.ttf" "$dj/DejaVuSans.ttf" arial.ttf || status=1
copy "$lib/LiberationSerif-Regular.ttf" "$dj/DejaVuSerif.ttf" HTOWERT.TTF || status=1
copy "$dj/DejaVuSerifCondensed-Bold.ttf" "$lib/LiberationSerif-Bold.ttf" LithosPro-Regular.otf || status=1
copy "$dj/DejaVuSans-Bold.ttf" "$lib/LiberationSans-Bold.ttf" baveuse.ttf || status=1
copy "$lib/LiberationSansNarrow-Bold.ttf" "$dj/DejaVuSansCondensed-Bold.ttf" soos.ttf || status=1
exit $status
