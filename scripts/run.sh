#!/usr/bin/env bash
# The main job: installs what is missing, builds the native tree and prints the structure of a
# document as JSON with zuvoinfo:
#
#   bash scripts/run.sh [DOCUMENT]        (default: samples/invoice.zuv)
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
cd "$ZUVO_ROOT"

document=${1:-samples/invoice.zuv}
tool=build/native/tools/zuvoinfo

bash scripts/install-deps.sh
bash scripts/build.sh native

[[ -x $tool ]] || die "$tool was not built: the native tree has no zuvoinfo program"
[[ -f $document ]] || die "no document at $document"

step "$tool $document"
exec "$tool" "$document"
