#!/bin/sh
# Draws Calendora's pictures with ImageMagick (convert) and writes them beside this script:
#   splash_left.png   128x106  chequered flag on a pole
#   splash_right.png  128x106  a track curve with kerbs
#   logo.png          380x96   the banner: "Vexo's Calendora" on flat white
#   icon.png           64x64   program icon (a calendar sheet with a chequered flag)
#   icon-256.png      256x256  the same icon, large
#   calendora.ico              the same icon for the Windows executable (256, 48, 32, 16)
#   options.png        24x24   a gear
# Run it from anywhere: sh resources/pictures/make-pictures.sh
set -eu

here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

RED='#c8102e'
DARK='#1e2430'
ASPHALT='#4a4f58'
FONT_BOLD=DejaVu-Sans-Bold-Oblique
FONT_SMALL=DejaVu-Sans-Bold

# Strip time stamps and other chunks so that a rerun gives the same bytes.
# png_out OUTPUT CONVERT-ARGUMENTS...
png_out() {
    out=$1
    shift
    convert "$@" -depth 8 -strip -define png:exclude-chunks=date,time "$out"
}

# ---------------------------------------------------------------------------------------------
# splash_left.png: a waving chequered flag on a pole, with speed lines
# ---------------------------------------------------------------------------------------------
convert -size 7x5 pattern:gray50 -scale 1000% "$tmp/cloth.png"          # 70x50, 10 px squares
convert "$tmp/cloth.png" -bordercolor '#111111' -border 1 \
        -background none -wave 5x70 "$tmp/flag.png"
convert -size 128x106 xc:white \
        -fill none -stroke "$RED" -strokewidth 3 -draw "line 6,40 26,40" \
        -stroke "$RED" -strokewidth 3 -draw "line 2,52 26,52" \
        -stroke "$RED" -strokewidth 3 -draw "line 10,64 26,64" \
        -stroke none -fill '#777b82' -draw "roundrectangle 30,10 35,100 2,2" \
        -fill '#9a9ea5' -draw "circle 32.5,10 32.5,6" \
        "$tmp/flag.png" -geometry +35+11 -composite \
        -fill '#d8dadd' -draw "ellipse 33,101 16,3 0,360" \
        "$tmp/left.png"
png_out "PNG24:$here/splash_left.png" "$tmp/left.png" -background white -alpha remove -alpha off

# ---------------------------------------------------------------------------------------------
# splash_right.png: a curve of track with red and white kerbs and a dashed centre line
# ---------------------------------------------------------------------------------------------
cat > "$tmp/track.awk" <<'EOF'
# Writes drawing commands (MVG) for a stretch of track along two joined cubic curves:
# red and white kerbs, grey asphalt and a dashed white centre line. Each band is drawn as a
# chain of short overlapping quadrilaterals, so the open curve is never closed.
function bz(p0, p1, p2, p3, t,   u) { u = 1 - t; return u*u*u*p0 + 3*u*u*t*p1 + 3*u*t*t*p2 + t*t*t*p3 }
function quad(i, half, ext, colour,   dx, dy, l, nx, ny, ax, ay, bx, by) {
    dx = X[i+1] - X[i]; dy = Y[i+1] - Y[i]; l = sqrt(dx*dx + dy*dy)
    nx = -dy / l * half; ny = dx / l * half
    ax = X[i] - dx / l * ext; ay = Y[i] - dy / l * ext
    bx = X[i+1] + dx / l * ext; by = Y[i+1] + dy / l * ext
    printf "fill %s polygon %.2f,%.2f %.2f,%.2f %.2f,%.2f %.2f,%.2f\n", colour,
           ax + nx, ay + ny, bx + nx, by + ny, bx - nx, by - ny, ax - nx, ay - ny
}
BEGIN {
    n = 0; steps = 120
    for (k = 0; k <= steps; k++) { t = k / steps; X[n] = bz(-8, 40, 62, 74, t); Y[n] = bz(98, 100, 88, 64, t); n++ }
    for (k = 1; k <= steps; k++) { t = k / steps; X[n] = bz(74, 86, 98, 136, t); Y[n] = bz(64, 40, 14, 12, t); n++ }
    S[0] = 0
    for (i = 1; i < n; i++) S[i] = S[i-1] + sqrt((X[i]-X[i-1])^2 + (Y[i]-Y[i-1])^2)
    print "stroke none"
    for (i = 0; i < n - 1; i++) quad(i, 16, 0.6, (int(S[i] / kerb) % 2) ? "white" : red)
    for (i = 0; i < n - 1; i++) quad(i, 12, 0.6, asphalt)
    for (i = 0; i < n - 1; i++) if ((S[i] % 15) < 8) quad(i, 1.2, 0.3, "white")
}
EOF
awk -v red="$RED" -v asphalt="$ASPHALT" -v kerb=6 -f "$tmp/track.awk" > "$tmp/track.mvg"
convert -size 128x106 xc:white -draw "$(cat "$tmp/track.mvg")" "$tmp/right.png"
png_out "PNG24:$here/splash_right.png" "$tmp/right.png" -alpha off

# ---------------------------------------------------------------------------------------------
# logo.png: the banner on one flat white colour (the splash draws white as transparent)
# ---------------------------------------------------------------------------------------------
# On the splash the logo lies over both side pictures: x < 73 is over the flag (kept free above
# y 60) and x > 340 is over the track (kept free). The chequers start the stripe under the flag.
convert -size 10x2 pattern:gray50 -scale 500% "$tmp/chk.png"             # 50x10, 5 px squares
convert -size 380x96 xc:white \
        "$tmp/chk.png" -geometry +14+66 -composite \
        -fill "$RED" -stroke none -draw "polygon 68,66 338,66 328,76 64,76" \
        -fill "$DARK" -draw "polygon 60,80 300,80 297,84 57,84" \
        -fill white -stroke white -strokewidth 4 -draw "line 88,76 98,66" \
        -draw "line 100,76 110,66" \
        -stroke none \
        -font "$FONT_BOLD" -pointsize 48 -fill "$DARK" -annotate +68+60 'Calendora' \
        -font "$FONT_SMALL" -pointsize 13 -fill "$RED" -annotate +80+16 "Vexo's" \
        "$tmp/logo.png"
png_out "PNG24:$here/logo.png" "$tmp/logo.png" -alpha off -type TrueColor

# ---------------------------------------------------------------------------------------------
# icon-256.png and icon.png: a calendar sheet with a red header, its two rings and a
# chequered flag field, on a dark rounded square
# ---------------------------------------------------------------------------------------------
convert -size 6x4 pattern:gray50 -scale 2400% "$tmp/icon_chk.png"        # 144x96, 24 px squares
convert -size 256x256 xc:none \
        -fill "$DARK" -draw "roundrectangle 4,4 251,251 44,44" \
        -fill white -draw "roundrectangle 40,52 215,220 16,16" \
        -fill "$RED" -draw "roundrectangle 40,52 215,100 16,16" \
        -draw "rectangle 40,84 215,100" \
        \( "$tmp/icon_chk.png" -bordercolor '#111111' -border 2 \) -geometry +54+112 -composite \
        -fill '#b9bec7' -draw "roundrectangle 76,36 90,72 7,7" \
        -draw "roundrectangle 165,36 179,72 7,7" \
        "$tmp/icon256.png"
png_out "PNG32:$here/icon-256.png" "$tmp/icon256.png"
png_out "PNG32:$here/icon.png" "$tmp/icon256.png" -filter Lanczos -resize 64x64
convert "$here/icon-256.png" -define icon:auto-resize=256,48,32,16 "$here/calendora.ico"

# ---------------------------------------------------------------------------------------------
# options.png: a gear with eight teeth, drawn large and scaled down
# ---------------------------------------------------------------------------------------------
gear=$(awk 'BEGIN {
    pi = atan2(0, -1); cx = 96; cy = 96; ro = 88; ri = 66; n = 8; s = "";
    for (i = 0; i < n; i++) {
        a = 2 * pi * i / n;                  # centre of tooth i
        w = pi / n * 0.42;                   # half width of a tooth at its top
        b = pi / n * 0.62;                   # half width of a tooth at its foot
        s = s sprintf("%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f ",
                      cx + ri * cos(a - b), cy + ri * sin(a - b),
                      cx + ro * cos(a - w), cy + ro * sin(a - w),
                      cx + ro * cos(a + w), cy + ro * sin(a + w),
                      cx + ri * cos(a + b), cy + ri * sin(a + b));
    }
    print s }')
convert -size 192x192 xc:none \
        -fill '#5a6170' -stroke none -draw "polygon $gear" \
        -draw "circle 96,96 96,26" \
        -fill '#7d8494' -draw "circle 96,96 96,40" \
        -fill none -stroke '#454b57' -strokewidth 6 -draw "circle 96,96 96,40" \
        "$tmp/gear.png"
convert "$tmp/gear.png" \( -size 192x192 xc:none -fill black -draw "circle 96,96 96,74" \) \
        -alpha on -compose DstOut -composite "$tmp/gear2.png"
png_out "PNG32:$here/options.png" "$tmp/gear2.png" -filter Lanczos -resize 24x24

echo "pictures written to $here"
