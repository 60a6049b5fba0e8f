#!/usr/bin/env bash
# The layer check: logic folders never include a widget header, and screens never run SQL.
# Prints every offending line and fails when there is one. Run by scripts/test.sh before the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

logic=(src/data src/access src/billing src/menu src/inventory src/reports src/maintenance src/startup
       src/print src/platform)
screens=(src/screens src/ui)

existing() { for d in "$@"; do [[ -d $d ]] && echo "$d"; done; }
mapfile -t logic < <(existing "${logic[@]}")
mapfile -t screens < <(existing "${screens[@]}")

failed=0
report() { # title, then the offending lines on stdin
  local title=$1 lines
  lines=$(cat)
  if [[ -n $lines ]]; then
    echo "!! $title" >&2
    echo "$lines" >&2
    failed=1
  fi
}

# Widget headers: every class header QtWidgets installs, plus the print dialogs that need widgets.
# Without Qt's headers on the machine a short list of the usual ones stands in.
widgets_dir=$(ls -d /usr/include/*/qt6/QtWidgets /usr/include/qt6/QtWidgets 2>/dev/null | head -n1 || true)
if [[ -n $widgets_dir ]]; then
  names=$(ls "$widgets_dir" | grep -E '^Q[A-Za-z0-9]+$')
else
  names=$'QApplication\nQWidget\nQDialog\nQMainWindow\nQLabel\nQPushButton\nQLineEdit\nQMessageBox\nQLayout'
fi
names+=$'\nQPrintDialog\nQPrintPreviewDialog\nQPrintPreviewWidget\nQPageSetupDialog\nQAbstractPrintDialog'
widget_pattern="^\s*#\s*include\s*[<\"](QtWidgets/[^>\"]*|(QtPrintSupport/)?($(paste -sd'|' <<<"$names")))[>\"]"

if ((${#logic[@]})); then
  report "A logic folder includes a widget header (move the code to src/screens or src/ui):" \
    < <(grep -rnE --include='*.h' --include='*.cpp' "$widget_pattern" "${logic[@]}" || true)
fi

if ((${#screens[@]})); then
  # Statements written in the screen's own text, or a driver reached directly.
  sql_literal='"[^"]*\b(SELECT\b[^"]*\bFROM|INSERT INTO|UPDATE\b[^"]*\bSET|DELETE FROM|CREATE TABLE|ALTER TABLE|DROP TABLE)\b'
  sql_call='\b(exec|query|queryOne|scalar|prepare)\(\s*(QStringLiteral|QLatin1String|QString|u?R?")'
  driver_include='^\s*#\s*include\s*[<"](data/(Driver|SqlCipherDriver|PostgresDriver)\.h|sqlite3\.h|libpq-fe\.h)[>"]'
  report "A screen runs SQL (move the statement into its engine's store):" \
    < <(grep -rnE --include='*.h' --include='*.cpp' "$sql_literal|$sql_call|$driver_include" "${screens[@]}" || true)
fi

if ((failed)); then
  exit 1
fi
echo "Layers: no widget header in a logic folder, no SQL in a screen."
