#!/usr/bin/env bash
# Makes sure a print spooler runs with a queue that prints to PDF files:
# starts the CUPS scheduler when none answers (the CI machine runs no
# services) and adds the cups-pdf queue named in $1 when it is missing.
# Says what it could not do on standard error and exits non-zero then.
#
# With a folder as $2 the queue is a cups-pdf instance of its own: it
# writes to that folder, names every file "job_<job number>-<title>.pdf",
# and its A5 paper is exactly 148 x 210 mm (cups-pdf's own description
# rounds it to 421 x 595 points, and the spooler then centres the page
# 0.26 mm off).  $3, in points, makes the printer unable to print that far
# from every edge of A5 paper.
set -u
queue=${1:-ShiorigoTestPDF}
out=${2:-}
margin=${3:-0}

scheduler_answers() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }

if ! scheduler_answers; then
  command -v cupsd >/dev/null || { echo "cupsd is not installed (not on the PATH)" >&2; exit 1; }
  if [ "$(id -u)" -ne 0 ]; then
    echo "the CUPS scheduler is not running and only root may start it" >&2
    exit 1
  fi
  mkdir -p /run/cups
  cupsd || { echo "cupsd did not start" >&2; exit 1; }
  for _ in $(seq 1 50); do scheduler_answers && break; sleep 0.2; done
  scheduler_answers || { echo "the CUPS scheduler does not answer" >&2; exit 1; }
fi

ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
if [ -n "$out" ]; then
  [ -f "$ppd" ] || { echo "cups-pdf is not installed ($ppd missing)" >&2; exit 1; }
  mkdir -p "$out" && chmod 1777 "$out" || { echo "cannot make the folder $out" >&2; exit 1; }
  printf 'Out %s\nLabel 1\n' "$out" > "/etc/cups/cups-pdf-$queue.conf" 2>/dev/null ||
    { echo "cannot write /etc/cups/cups-pdf-$queue.conf" >&2; exit 1; }
  own=$(mktemp --suffix=.ppd)
  right=$(awk -v m="$margin" 'BEGIN { print 419.528 - m }')
  top=$(awk -v m="$margin" 'BEGIN { print 595.276 - m }')
  sed -e 's|^\*PageSize A5/A5: .*|*PageSize A5/A5: "<</PageSize[419.528 595.276]/ImagingBBox null>>setpagedevice"|' \
      -e 's|^\*PageRegion A5/A5: .*|*PageRegion A5/A5: "<</PageSize[419.528 595.276]/ImagingBBox null>>setpagedevice"|' \
      -e "s|^\\*ImageableArea A5/A5: .*|*ImageableArea A5/A5: \"$margin $margin $right $top\"|" \
      -e 's|^\*PaperDimension A5/A5: .*|*PaperDimension A5/A5: "419.528 595.276"|' "$ppd" > "$own"
  lpadmin -p "$queue" -v "cups-pdf:/$queue" -P "$own" -E 2>/dev/null ||
    { rm -f "$own"; echo "lpadmin could not add the queue $queue" >&2; exit 1; }
  rm -f "$own"
elif ! lpstat -p "$queue" >/dev/null 2>&1; then
  [ -f "$ppd" ] || { echo "cups-pdf is not installed ($ppd missing)" >&2; exit 1; }
  lpadmin -p "$queue" -v cups-pdf:/ -P "$ppd" -E 2>/dev/null ||
    { echo "lpadmin could not add the queue $queue" >&2; exit 1; }
fi
cupsenable "$queue" 2>/dev/null
cupsaccept "$queue" 2>/dev/null
lpstat -p "$queue" >/dev/null 2>&1 || { echo "the queue $queue is not there" >&2; exit 1; }
