#!/usr/bin/env bash
# Builds progress-v1.sqlite from progress-v1.sql with the sqlite3 shell.
set -euo pipefail
cd "$(dirname "$0")"
rm -f progress-v1.sqlite
sqlite3 progress-v1.sqlite <progress-v1.sql >/dev/null
