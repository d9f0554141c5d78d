#!/usr/bin/env bash
# Fails when a file of src/ includes a layer listed after its own in CMakeLists.txt, or one restaurant includes another.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=$(sed -n 's/^marvoni_layer(\([a-z]*\).*/\1/p' CMakeLists.txt | xargs)
grep -rnE '^#include "' src | awk -F'"' -v layers="$layers" '
    BEGIN { for (i = split(layers, names, " "); i > 0; i--) rank[names[i]] = i }
    { split($1, from, "/"); split($2, to, "/") }
    rank[to[1]] > rank[from[2]] || (from[3] ~ /^table[0-9]+$/ && to[2] ~ /^table[0-9]+$/ && from[3] != to[2]) {
        print $0 "  <- may not be used from here"
        failed = 1
    }
    END { exit failed }'
