#!/usr/bin/env bash
# Installs what building and testing zuvo needs on Debian 12 and sets up the CUPS queue the printing
# tests use. Run as root. Every step checks first, so a second run installs and changes nothing.
# apt's output goes to build/logs/install-deps.log.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
cd "$ZUVO_ROOT"

export DEBIAN_FRONTEND=noninteractive
mkdir -p build/logs
log=$PWD/build/logs/install-deps.log
: >"$log"

packages=(
    cmake g++ clang libclang-rt-14-dev       # native tree, sanitizers, libFuzzer
    g++-mingw-w64-i686 g++-mingw-w64-x86-64  # the Windows programs, 32- and 64-bit
    wine wine32:i386 wine64 xvfb xauth       # running them (one WoW64 prefix runs both)
    fonts-liberation                         # metric-compatible Arial, Times New Roman, Courier New
    fonts-dejavu-core fonts-wqy-zenhei fonts-symbola  # Greek to Arabic, Chinese and Japanese, emoji
    cups printer-driver-cups-pdf libcups2:i386 poppler-utils  # printing into checked PDFs
    mupdf-tools                              # mutool draw, the renderer benchmark's yardstick
    googletest
    procps                                   # pgrep, used by scripts/with-wine.sh
)
# Ours, not the system's: an i386 binfmt entry for machines whose CPU offers no 32-bit mode.
binfmt_dir=/proc/sys/fs/binfmt_misc
binfmt_name=zuvo-i386
qemu=/usr/bin/qemu-i386

require_root() { ((EUID == 0)) || die "$1 needs root: run scripts/install-deps.sh as root"; }

is_installed() {
    [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null) == ii* ]]
}

apt_is_fresh=false
apt_update() {
    $apt_is_fresh && return 0
    step "apt-get update"
    apt-get update -q >>"$log" 2>&1 || { show_log_tail "$log"; die "apt-get update failed"; }
    apt_is_fresh=true
}

apt_install() {
    apt-get install -y -q -o Dpkg::Options::=--force-confold "$@" >>"$log" 2>&1 ||
        { show_log_tail "$log"; die "apt-get install $* failed"; }
}

ensure_i386_architecture() {
    if dpkg --print-foreign-architectures | grep -qx i386; then
        step "i386 architecture: enabled"
        return
    fi
    require_root "adding the i386 architecture"
    step "i386 architecture: adding"
    dpkg --add-architecture i386
    apt_is_fresh=false
}

ensure_packages() {
    local missing=() p
    for p in "${packages[@]}"; do
        is_installed "$p" || missing+=("$p")
    done
    if ((${#missing[@]} == 0)); then
        step "packages: all ${#packages[@]} installed"
        return
    fi
    require_root "installing packages"
    apt_update
    step "packages: installing ${missing[*]}"
    apt_install "${missing[@]}"
}

# wine32 is a 32-bit Linux program. Some virtual machines run only 64-bit code (exec of an i386
# binary fails with "Exec format error"); there qemu's user-mode emulator runs it through binfmt_misc.
# Wine needs qemu 8 or later for its address-space reservations; Debian 12 has it in backports.
runs_i386() { /lib/ld-linux.so.2 --version >/dev/null 2>&1; }

qemu_is_recent() {
    is_installed qemu-user && [[ -x $qemu ]] &&
        dpkg --compare-versions "$(dpkg-query -W -f='${Version}' qemu-user)" ge 1:8
}

binfmt_is_ours() {
    [[ -r $binfmt_dir/$binfmt_name ]] && grep -qx enabled "$binfmt_dir/$binfmt_name" &&
        grep -qx "interpreter $qemu" "$binfmt_dir/$binfmt_name"
}

# Another entry for i386 programs means someone found them not to run natively here either.
other_binfmt_runs_i386() {
    local entry
    for entry in "$binfmt_dir"/*; do
        [[ ${entry##*/} == "$binfmt_name" || ! -f $entry ]] && continue
        grep -qx enabled "$entry" 2>/dev/null &&
            grep -qx 'magic 7f454c4601010100000000000000000002000300' "$entry" && return 0
    done
    return 1
}

install_recent_qemu() {
    local codename
    # shellcheck source=/dev/null
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    if [[ $codename == bookworm ]]; then
        if ! grep -rqs 'bookworm-backports' /etc/apt/sources.list /etc/apt/sources.list.d/; then
            step "apt source: adding bookworm-backports (for qemu-user)"
            cat >/etc/apt/sources.list.d/bookworm-backports.sources <<'SOURCES'
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-backports
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
            apt_is_fresh=false
        fi
        apt_update
        step "packages: installing qemu-user from bookworm-backports"
        apt_install --no-install-recommends -t bookworm-backports qemu-user
    else
        apt_update
        step "packages: installing qemu-user"
        apt_install --no-install-recommends qemu-user
    fi
    qemu_is_recent || die "qemu-user 8 or later is needed to run 32-bit programs here"
}

register_binfmt() {
    [[ -e $binfmt_dir/register ]] || mount -t binfmt_misc binfmt_misc "$binfmt_dir" ||
        die "cannot mount $binfmt_dir"
    [[ -e $binfmt_dir/$binfmt_name ]] && echo -1 >"$binfmt_dir/$binfmt_name"
    # ELF, 32-bit, little endian, executable or shared object, machine 3 (i386). F: the kernel
    # opens the emulator now, so it works in any mount namespace; P: argv[0] kept for the program.
    # The newest entry is matched first, so this one wins over any older i386 entry.
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    printf '%s' ":$binfmt_name:M::$magic:$mask:$qemu:PF" >"$binfmt_dir/register" ||
        die "cannot register $qemu with binfmt_misc"
}

ensure_i386_execution() {
    if binfmt_is_ours && qemu_is_recent && runs_i386; then
        step "32-bit programs: run through qemu-i386 (this CPU offers no 32-bit mode)"
        return
    fi
    if ! binfmt_is_ours && ! other_binfmt_runs_i386 && runs_i386; then
        step "32-bit programs: run natively"
        return
    fi
    require_root "setting up 32-bit emulation"
    qemu_is_recent || install_recent_qemu
    step "32-bit programs: registering qemu-i386 with binfmt_misc"
    register_binfmt
    runs_i386 || die "32-bit programs still do not run through $qemu"
}

cups_is_running() { lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; }

ensure_cupsd() {
    if cups_is_running; then
        step "cupsd: running"
        return
    fi
    require_root "starting cupsd"
    step "cupsd: starting"
    cupsd >>"$log" 2>&1 </dev/null || die "cupsd did not start (see $log)"
    local i
    for ((i = 0; i < 50; i++)); do
        cups_is_running && return
        sleep 0.2
    done
    die "cupsd started but does not answer"
}

pdf_queue_is_set_up() {
    lpstat -v PDF 2>/dev/null | grep -q 'cups-pdf:/' &&
        grep -qs '^\*NickName:.*(no options)' /etc/cups/ppd/PDF.ppd &&
        lpstat -d 2>/dev/null | grep -q 'system default destination: PDF$' &&
        lpstat -p PDF >/dev/null 2>&1 && ! lpstat -p PDF 2>/dev/null | grep -q disabled &&
        ! lpstat -a PDF 2>/dev/null | grep -q 'not accepting'
}

ensure_pdf_queue() {
    if pdf_queue_is_set_up; then
        step "printer PDF: set up, default"
        return
    fi
    require_root "setting up the PDF printer"
    step "printer PDF: setting up (cups-pdf, default destination)"
    if ! lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd \
        >>"$log" 2>&1 || ! lpadmin -d PDF >>"$log" 2>&1; then
        die "lpadmin failed (see $log)"
    fi
    pdf_queue_is_set_up || die "the PDF printer is still not set up"
}

ensure_i386_architecture
ensure_packages
ensure_i386_execution
ensure_cupsd
ensure_pdf_queue
step "dependencies ready"
