#!/usr/bin/env bash
# Builds progress-v3.sqlite from progress-v3.sql with the sqlite3 shell.
set -euo pipefail
cd "$(dirname "$0")"
rm -f progress-v3.sqlite
sqlite3 progress-v3.sqlite <progress-v3.sql >/dev/null
