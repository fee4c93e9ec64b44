#!/bin/bash
# Drives the program's window with real pointer events (xdotool, through the
# X server's test extension), as a user's clicks reach it. Run inside an X
# session (xvfb-run) by real_clicks.cmake, which also checks what the fake
# xdg-open on PATH logged.
#
#   real_clicks.sh PROGRAM STEPS ITEMS URL_LOG
#
# The program runs STEPS (a --script) that writes where every item lies to
# ITEMS each frame and waits for the tabs the clicks open. This driver:
#   1. clicks the document tab "Zekeringlijst": the tab shows, no web page
#      is asked for;
#   2. clicks the compliance badge of the status bar: the compliance tab
#      shows;
#   3. opens the Help menu and clicks "Hulp- en kenniscentrum": the page
#      reaches xdg-open (so an empty log above means something);
#   4. ends the program through "Bestand" > "Afsluiten".
set -u
program=$1 steps=$2 items=$3 url_log=$4

"$program" "--script=$steps" &
pid=$!

fail() {
    echo "real clicks: $*" >&2
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit 1
}

# The centre of the first visible item whose label matches the regular
# expression, as "x y"; with "last", of the lowest one on screen.
centre() {
    awk -v want="$1" -v pick="${2:-first}" 'BEGIN { FS = "\t" }
        $5 == 1 && $7 ~ want {
            if (pick == "first") { printf "%d %d\n", ($1 + $3) / 2, ($2 + $4) / 2; found = 1; exit }
            if (!found || $2 > best) { best = $2; x = ($1 + $3) / 2; y = ($2 + $4) / 2; found = 1 }
        }
        END { if (found && pick != "first") printf "%d %d\n", x, y }' "$items" 2>/dev/null
}

window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "the program's window did not appear"

# A window that draws only on input gets some while the driver waits: the
# pointer moves by a point in the top bar's empty margin.
nudge() { xdotool mousemove --window "$window" 2 $((2 + $1 % 2)); }

# Waits up to 30 s for an item; prints its centre.
wait_for_item() {
    local xy i
    for i in $(seq 60); do
        kill -0 "$pid" 2>/dev/null || return 1
        xy=$(centre "$@")
        if [ -n "$xy" ]; then
            echo "$xy"
            return 0
        fi
        nudge "$i"
        sleep 0.5
    done
    return 1
}

# Waits up to 30 s for an item whose label matches and that is selected.
wait_selected() {
    local i
    for i in $(seq 60); do
        awk -v want="$1" 'BEGIN { FS = "\t" } $6 == "1" && $7 ~ want { found = 1 } END { exit !found }' \
            "$items" 2>/dev/null && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        nudge "$i"
        sleep 0.5
    done
    return 1
}

click() {
    local xy
    xy=$(wait_for_item "$@") || fail "no item \"$1\" in the window"
    # shellcheck disable=SC2086
    set -- $xy
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.3
    xdotool click 1
    sleep 0.3
}

click '^Zekeringlijst##tab'
wait_selected '^Zekeringlijst##tab' || fail "the click on the tab did not open it"
sleep 1
[ -s "$url_log" ] && fail "the click on a tab asked for a web page: $(cat "$url_log")"

click '##badge$' last
wait_selected '^AREI-controle##tab' || fail "the click on the compliance badge did not open the compliance tab"

click '^Help$'
click '^Hulp- en kenniscentrum$'
for _ in $(seq 20); do
    [ -s "$url_log" ] && break
    sleep 0.5
done
[ -s "$url_log" ] || fail "the help centre's link did not reach xdg-open"

click '^Bestand$'
click '^Afsluiten$'
for _ in $(seq 60); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after Afsluiten"
wait "$pid"
