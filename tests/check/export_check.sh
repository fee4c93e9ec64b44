#!/bin/sh
# End-to-end check of the exports: velduran-check writes the PDF, an SVG of
# the first sheet and the CSV of a project, and independent readers check
# them: qpdf and poppler for the PDF, xmllint for the SVG, Python's csv
# module for the CSV.
#   export_check.sh <velduran-check> <project> <work-dir> <expected-text>
set -eu
check=$1 project=$2 dir=$3 expect=$4
mkdir -p "$dir"
rm -f "$dir/out.pdf" "$dir/blad.svg" "$dir/zekeringlijst.csv"

"$check" export-pdf "$project" "$dir/out.pdf"
qpdf --check "$dir/out.pdf" > "$dir/qpdf.txt" || { cat "$dir/qpdf.txt"; exit 1; }
pdfinfo "$dir/out.pdf" > "$dir/info.txt"
grep -q '^Producer: *Velduran 0.3.17$' "$dir/info.txt"
grep -q '^Page size: *841.89 x 595.28 pts' "$dir/info.txt" || { cat "$dir/info.txt"; exit 1; }
pdftotext -layout "$dir/out.pdf" "$dir/out.txt"
grep -q "ZEKERINGLIJST" "$dir/out.txt"
# Page 1 is the cover, which has no title block: the labels start at 2.
grep -q "Blad 2 van" "$dir/out.txt"
# Every page rendered through poppler, kept beside the PDF to look at.
if command -v pdftoppm > /dev/null; then
  rm -f "$dir"/page-*.png
  pdftoppm -png -r 50 "$dir/out.pdf" "$dir/page"
fi
grep -q -- "$expect" "$dir/out.txt" || { echo "missing in PDF text: $expect"; exit 1; }

"$check" export-svg "$project" 1 "$dir/blad.svg"
xmllint --noout "$dir/blad.svg"
grep -q 'width="297mm" height="210mm" viewBox="0 0 2970 2100"' "$dir/blad.svg"

"$check" export-csv "$project" "$dir/zekeringlijst.csv"
python3 - "$dir/zekeringlijst.csv" <<'PY'
import csv, sys
raw = open(sys.argv[1], "rb").read()
assert not raw.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
assert raw.endswith(b"\r\n") and b"Vermogen (W)\r\n" in raw, "CR LF line ends"
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8"), delimiter=";"))
header = [r for r in rows if r and r[0] == "Bord"]
assert header and header[0][-1] == "Vermogen (W)", rows[:2]
for r in rows:
    if r and not r[0].startswith("VOORBEELD"):
        assert len(r) == 10, r
        assert not r[7].startswith(("=", "+", "@")), r
PY
# Nothing to export is refused, and no file is left behind.
if "$check" export-svg "$project" 999 "$dir/none.svg" 2>/dev/null; then exit 1; fi
test ! -e "$dir/none.svg"
echo "exports ok"
