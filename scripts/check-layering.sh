#!/usr/bin/env bash
# Checks every include of the source tree against the layering table cmake/Layers.txt (the same table the
# build links by). A folder may include itself, the folders its line names and, through them, everything
# below; tests/<folder> may include what <folder> may, plus tests/; bench/ and apps/ may include every
# folder (and bench/ itself). Outside libraries are included only by platform/ (and its tests): game code
# formats text and handles JSON through the platform (platform/core/Format.h, platform/content/Json.h).
# Test and benchmark frameworks are the exception, in tests/ and bench/.
# Fails naming the file and line, the include and the forbidden edge.
set -euo pipefail
cd "$(dirname "$0")/.."

table=cmake/Layers.txt
# The outside libraries the build finds (CMakeLists.txt), by the start of their header paths. System and
# standard headers are none of these.
outside='^(nlohmann/|fmt/|SDL|sqlite3|libxml/|bt|Bullet|LinearMath|imgui|backends/|stb|Recast|Detour|GL/|curl/|gtest/|gmock/|benchmark/)'
# Those that game code may include all the same: none.
outside_allowed=""
outside_tests="gtest gmock"
outside_bench="benchmark"

git ls-files --cached --others --exclude-standard -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.inl' |
  awk -v table="$table" -v outside="$outside" -v allowed="$outside_allowed" -v tests_ok="$outside_tests" \
      -v bench_ok="$outside_bench" '
    function closure(f,    i, j, n, parts, m, ws) {
      # reach[f]: every folder f may include (" a b "), its direct folders and, recursively, theirs.
      if (f in reach) return
      reach[f] = " "
      n = split(direct[f], parts, " ")
      for (i = 1; i <= n; i++) {
        if (parts[i] == "*") { all[f] = 1; continue }
        closure(parts[i])
        if (parts[i] in all) all[f] = 1
        m = split(parts[i] reach[parts[i]], ws, " ")
        for (j = 1; j <= m; j++)
          if (index(reach[f], " " ws[j] " ") == 0) reach[f] = reach[f] ws[j] " "
      }
    }
    function may(f, g) { return (f in all) || index(reach[f], " " g " ") > 0 }
    function listing(f,    out) {
      if (f in all) return "every folder"
      out = reach[f]
      gsub(/^ +| +$/, "", out)
      gsub(/ +/, ", ", out)
      return out == "" ? "no other folder" : out
    }
    function fail(msg) { print msg > "/dev/stderr"; bad++ }
    function word_in(w, list,    n, i, p) {
      n = split(list, p, " ")
      for (i = 1; i <= n; i++) if (p[i] == w) return 1
      return 0
    }
    BEGIN {
      while ((getline line < table) > 0) {
        if (line ~ /^[ \t]*(#|$)/) continue
        n = split(line, w, /[ \t]+/)
        known[w[1]] = 1
        direct[w[1]] = ""
        for (i = 2; i <= n; i++) direct[w[1]] = direct[w[1]] " " w[i]
      }
      close(table)
      for (f in known) closure(f)
      known["tests"] = 1
      known["bench"] = 1
    }
    {
      file = $0
      split(file, path, "/")
      top = path[1]
      # The layer whose rules apply, and what it is allowed beyond them.
      layer = ""; extra_tests = 0; extra_bench = 0; outside_ok = allowed; outside_any = 0
      if (top == "tests") {
        # The tools and the game (tests/apps), the town played whole, the whole-game soak and the shared
        # support (fixtures, rigs, fakes, the scripted player) are tested like apps/, with every layer.
        layer = (path[2] == "apps" || path[2] == "town" || path[2] == "soak" || path[2] == "support") ? "apps" : path[2]
        extra_tests = 1
        outside_ok = allowed " " tests_ok
        if (path[2] == "platform") outside_any = 1
      } else if (top == "bench") {
        layer = "apps"; extra_bench = 1; outside_ok = allowed " " bench_ok
      } else if (top in known) {
        layer = top
        if (top == "platform") outside_any = 1
      } else next
      if (!(layer in known)) { fail(file ": tests/" path[2] "/ mirrors no folder of " table); next }
      lineno = 0
      while ((getline text < file) > 0) {
        lineno++
        if (text !~ /^[ \t]*#[ \t]*include/) continue
        if (match(text, /"[^"]+"/)) {
          inc = substr(text, RSTART + 1, RLENGTH - 2)
          if (inc !~ /\//) continue  # beside the file
          split(inc, ip, "/")
          target = ip[1]
          if (target == layer || (target == "tests" && extra_tests) || (target == "bench" && extra_bench)) continue
          # The benchmarks play the game with the scripted player of the tests.
          if (target == "tests" && extra_bench && ip[2] == "support") continue
          if (!(target in known) || target == "tests" || target == "bench") {
            fail(file ":" lineno ": #include \"" inc "\": " target "/ is no folder of " table)
            continue
          }
          if (may(layer, target)) continue
          fail(file ":" lineno ": #include \"" inc "\": forbidden edge " layer " -> " target \
               " (" layer " may include " listing(layer) ")")
        } else if (match(text, /<[^>]+>/)) {
          inc = substr(text, RSTART + 1, RLENGTH - 2)
          if (outside_any || inc !~ outside) continue
          split(inc, ip, "/")
          lib = ip[1]
          if (inc ~ /\// && word_in(lib, outside_ok)) continue
          shown = outside_ok
          gsub(/^ +| +$/, "", shown)
          fail(file ":" lineno ": #include <" inc ">: outside library used by " layer \
               " (only platform/ includes outside libraries; allowed here: " (shown == "" ? "none" : shown) ")")
        }
      }
      close(file)
    }
    END {
      if (bad) {
        printf "check-layering: %d include(s) break the layering of %s\n", bad, table > "/dev/stderr"
        exit 1
      }
    }'
echo "check-layering: every include follows $table"
