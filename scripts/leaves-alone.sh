#!/usr/bin/env bash
# Runs a command and fails when it changed anything in a folder: `make test` uses
# this to prove that the player's data tree (program, settings, scores, packs)
# is left exactly as it was.
set -eu
DIR=$1
shift

fingerprint() {
  if [ -e "$DIR" ]; then
    (cd "$DIR" && find . -printf '%p %y %s %m %T@\n' | LC_ALL=C sort | sha1sum)
  else
    echo absent
  fi
}

before=$(fingerprint)
"$@"
after=$(fingerprint)
if [ "$before" != "$after" ]; then
  echo "error: $DIR was changed by: $*" >&2
  exit 1
fi
