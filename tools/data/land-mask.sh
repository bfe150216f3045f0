#!/usr/bin/env bash
# Draws a land mask of the map files' area from the full-resolution GSHHG shorelines of Debian's
# gmt-gshhg-full, through GMT: 1 on land (lakes and their islands count as land; the map files
# show lakes through their heights), 0 on the sea, ten arc-seconds a pixel, six by six pixels to
# each one arc-minute sample, their edges on the samples' cell edges.
#   land-mask.sh OUT.nc
set -euo pipefail
out=$1
# GMT writes its history file into the working directory.
cd "$(dirname "$out")"
gmt grdlandmask -R-125.5/-104.5/29.5/50.5 -I10s -r -Df -N0/1/1/1/1 -G"$(basename "$out")=nb"
