#!/usr/bin/env bash
# Makes the README's screenshots again, from the scripts beside it, on a throw-away demo database:
#   docs/screenshots.sh
# Windows are shown on a virtual X screen (Xvfb) under a window manager (openbox), so that each
# picture is the window as a user sees it, title bar included. Needs the program built
# (scripts/setup kopa2) and the packages xvfb and openbox.
set -euo pipefail
cd "$(dirname "$0")/.."
kopa2="$PWD/${KOPA2_BUILD:-build}/app/kopa2"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export KOPA2_PASSWORD=demo KOPA2_DB="sqlite:$work/demo.db" KOPA2_INI="$work/kopa2.ini"
"$kopa2" --init-demo --user admin --company 01 >/dev/null
screen=:$((100 + RANDOM % 400))
Xvfb "$screen" -screen 0 1280x1024x24 -nolisten tcp &
sleep 1
DISPLAY=$screen openbox 2>/dev/null &
sleep 1
cd docs
for shot in bancos:KOPA2:BRWBCO transacciones:KOPA2:BRWTRF caja:KOPA2:BRWCDJ; do
  DISPLAY=$screen "$kopa2" --user admin --company 01 --display desktop --script "${shot%%:*}.kopa" "${shot#*:}"
done
