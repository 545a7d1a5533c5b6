#!/usr/bin/env bash
# Takes docs/screenshot-large.png: the console as the program shows it,
# connected to the mock processor on COM1.
exec "$(dirname "$0")/screenshot-console.sh" tavenmoor Tavenmoor large 1 docs/screenshot-large.png
