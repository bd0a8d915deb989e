#!/usr/bin/env bash
# scripts/purchase-kill-trials.sh [TRIALS] [PROGRAM]: kills the program with SIGKILL around its
# first real-money purchase, TRIALS times (default 30), and starts it again on the same data
# folder each time. Trials alternate between a kill right after the purchase's finish line and
# one right after its grant line. A trial is "lost" when the store was told the transaction is
# finished (it is gone from store.json) but the saved profile does not hold the grant, and
# "twice" when the transaction is in the profile's list more than once after the restart or the
# restart grants a transaction the disk already held. PROGRAM defaults to
# build/release/app/standpoint. Prints one line per trial and the totals.
set -u
trials=${1:-30}
program=${2:-build/release/app/standpoint}
work=$(mktemp -d -t purchase-kill-XXXXXX)
lost=0 twice=0 ok=0 nopurchase=0
export ASAN_OPTIONS=detect_leaks=0
query() { sqlite3 "$1/settings.db" "SELECT value FROM settings WHERE key = 'grantedTransactions'" 2>/dev/null; }
for ((i = 1; i <= trials; i++)); do
    data="$work/trial-$i"
    if ((i % 2)); then pattern='granted and saved; transaction [^ ]+ finished'; else pattern='granted; transaction [^ ]+ is finished once'; fi
    # The first run, killed at its first line matching the pattern (and the log kept).
    coproc RUN { exec "$program" --seed 1 --battles 3 --data-dir "$data" 2>&1; }
    pid=$RUN_PID line=""
    while IFS= read -r l <&"${RUN[0]}"; do
        echo "$l" >>"$data.log"
        if [[ $l =~ $pattern ]]; then line=$l; kill -9 "$pid"; break; fi
    done
    wait "$pid" 2>/dev/null
    if [[ -z $line ]]; then nopurchase=$((nopurchase + 1)); echo "trial $i: no purchase"; continue; fi
    tx=$(sed -E 's/.*transaction ([^ ]+) .*/\1/' <<<"$line")
    held=0; [[ $(query "$data") == *"$tx;"* ]] && held=1
    unfinished=0; grep -q "\"$tx\"" "$data/store.json" 2>/dev/null && unfinished=1
    "$program" --seed 1 --battles 3 --frames 2400 --data-dir "$data" >"$data.restart.log" 2>&1
    count=$(query "$data" | tr ';' '\n' | grep -cx -- "$tx")
    regranted=$(grep -c "granted; transaction $tx " "$data.restart.log")
    if ((unfinished == 0 && held == 0)) || ((count == 0)); then
        lost=$((lost + 1)); verdict=lost
    elif ((count > 1)) || ((held == 1 && regranted > 0)); then
        twice=$((twice + 1)); verdict=twice
    else
        ok=$((ok + 1)); verdict=once
    fi
    echo "trial $i ($( ((i % 2)) && echo finish || echo grant)): $tx on disk at the kill: $held, unfinished: $unfinished; after the restart: $verdict"
done
echo "trials $trials: granted once $ok, lost $lost, granted twice $twice, no purchase $nopurchase (logs in $work)"
