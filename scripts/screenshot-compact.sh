#!/usr/bin/env bash
# Takes docs/screenshot-compact.png: the compact console (compact-preview),
# connected to the mock processor playing the compact model; the compact
# console finds it by its sweep from COM1.
exec "$(dirname "$0")/screenshot-console.sh" compact-preview Pelliquor compact 0 docs/screenshot-compact.png
