# Sourced by the test scripts. missing WHAT ends a test whose tool, package
# or sample is missing: a skip (77) where the machine lacks it, a failure
# under CI (CI set), where scripts/setup.sh installs everything and a skip
# would hide a missing install step.
missing() {
  if [[ -n "${CI:-}" ]]; then
    echo "missing on a CI machine, which scripts/setup.sh sets up: $*" >&2
    exit 1
  fi
  echo "skipped, missing: $*" >&2
  exit 77
}
