#!/bin/sh
# A built-in example exported as the program opens it, not as its stored
# text reads: on top of the checks of every export, the example watermark,
# every plan sheet at the standard scale 1:100 and today's date (the stored
# texts hold a date of their own and, for the house, the scale 1:98).
#   example_export_check.sh <velduran-check> <woning|zaak> <work-dir>
set -eu
check=$1 example=$2 dir=$3
before=$(date -u +%d-%m-%Y)
sh "$(dirname "$0")/export_check.sh" "$check" "example:$example" "$dir" VOORBEELD
after=$(date -u +%d-%m-%Y)

scales=$(grep -o -- ' - 1:[0-9]*' "$dir/out.txt" | sort -u)
[ "$scales" = " - 1:100" ] || { echo "plan sheet scales: $scales"; exit 1; }
grep -q -e "$before" -e "$after" "$dir/out.txt" || { echo "missing today's date $before"; exit 1; }
if grep -q "01-03-2026" "$dir/out.txt"; then echo "the stored date is printed"; exit 1; fi
grep -q "VOORBEELD" "$dir/zekeringlijst.csv" || { echo "no example line in the CSV"; exit 1; }
echo "example exports ok"
