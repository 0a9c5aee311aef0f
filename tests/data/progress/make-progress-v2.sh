#!/usr/bin/env bash
# Builds progress-v2.sqlite from progress-v2.sql with the sqlite3 shell.
set -euo pipefail
cd "$(dirname "$0")"
rm -f progress-v2.sqlite
sqlite3 progress-v2.sqlite <progress-v2.sql >/dev/null
