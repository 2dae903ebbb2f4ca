#!/usr/bin/env bash
# Makes sure a print spooler runs with a queue that prints to PDF files:
# starts the CUPS scheduler when none answers (the CI machine runs no
# services) and adds the cups-pdf queue named in $1 when it is missing.
# Says what it could not do on standard error and exits non-zero then.
set -u
queue=${1:-ShiorigoTestPDF}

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

if ! lpstat -p "$queue" >/dev/null 2>&1; then
  ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
  [ -f "$ppd" ] || { echo "cups-pdf is not installed ($ppd missing)" >&2; exit 1; }
  lpadmin -p "$queue" -v cups-pdf:/ -P "$ppd" -E 2>/dev/null ||
    { echo "lpadmin could not add the queue $queue" >&2; exit 1; }
fi
cupsenable "$queue" 2>/dev/null
cupsaccept "$queue" 2>/dev/null
lpstat -p "$queue" >/dev/null 2>&1 || { echo "the queue $queue is not there" >&2; exit 1; }
