#!/bin/sh
# Runs the program as a user starts it (no --frames, no --script), with its
# data folder, settings and home inside ROOT, until it has settled after
# start-up; then, when IDLE_SECONDS is above 0, measures the processor time
# it uses over that long without input; then, unless SECOND is "-", starts
# the program a second time with the one argument SECOND (which hands it to
# the running program) and lets the first settle again; then sends it SIGNAL
# and waits for it to end. Run under a virtual X server. Prints, one a line:
#   settled yes|no        whether start-up came to rest within 60 s
#   idle-ticks N HZ       processor time (user and system, all threads) over
#                         the idle time, in ticks of 1/HZ s
#   second-status N       how the second start ended
#   exit-status N         how the program ended (none: it did not end)
# Usage: attended_run.sh PROGRAM ROOT IDLE_SECONDS SIGNAL SECOND [ARGUMENT...]
set -u
program="$1"
root="$2"
idle="$3"
signal="$4"
second="$5"
shift 5

export XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config" HOME="$root/home"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$HOME"

"$program" "$@" &
pid=$!

# Processor ticks of the process so far: fields 14 and 15 of its stat line,
# counted after the name in brackets, which may itself hold spaces.
ticks() {
  stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
  set -- ${stat##*) }
  shift 11
  echo $(($1 + $2))
}

# Settled: no processor time used over a whole second, ten times in a row
# sampled every tenth, so a program that is still starting is not mistaken
# for one at rest.
settle() {
  settled=no
  last=$(ticks) || last=0
  quiet=0
  tries=0
  while [ $tries -lt 600 ]; do
    sleep 0.1
    now=$(ticks) || break
    if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
    last=$now
    if [ $quiet -ge 10 ]; then settled=yes; break; fi
    tries=$((tries + 1))
  done
}
settle
echo "settled $settled"

if [ "$idle" -gt 0 ] && before=$(ticks); then
  sleep "$idle"
  if after=$(ticks); then echo "idle-ticks $((after - before)) $(getconf CLK_TCK)"; fi
fi

# Running: the process exists and has not ended (an ended child stays as a
# zombie until it is waited for).
running() {
  stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
  set -- ${stat##*) }
  [ "$1" != Z ]
}

if [ "$second" != - ]; then
  "$program" "$second"
  echo "second-status $?"
  # The running program looks for hand-overs twice a second.
  sleep 1
  settle
fi

kill "-$signal" "$pid" 2>/dev/null
waited=0
while running && [ $waited -lt 300 ]; do
  sleep 0.1
  waited=$((waited + 1))
done
if running; then
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  echo "exit-status none"
else
  wait "$pid"
  echo "exit-status $?"
fi
