# SPDX-License-Identifier: MIT
# Sourced by the Windows package tests: Wine's registry read back. A key is
# exported to a .reg file in the prefix (WINEPREFIX) and read from there,
# since the file is UTF-16 and what `reg query` prints is in the console's
# code page. Values of type REG_SZ come as they are, REG_DWORD as 0x...,
# any other type with no data.

# registry_export KEY WHICH: the values as "name<TAB>type<TAB>data" lines,
# of KEY itself (WHICH "key"), or of KEY and every key below it, each line
# led by the key's name as the export spells it (WHICH "tree"). Fails when
# the key does not exist. Now and then `wine reg` fails for a key that
# exists (seen once, right after an install, with the MSI's entry listed a
# moment before); such a failure, which is not reg's word that the key is
# missing (asked for in English, C.UTF-8), is tried again, and said when
# it stays.
REGISTRY_EXPORT_TRIES=3
registry_export() {
    # What reg says goes to a file, not a pipe: a wineserver that reg
    # starts would hold a pipe open, and its reader wait, until it ends.
    local file="$WINEPREFIX/drive_c/registry-export.reg" said="$WINEPREFIX/drive_c/registry-export.said" try
    for ((try = 1; ; try++)); do
        rm -f "$file"
        LC_ALL=C.UTF-8 wine reg export "$1" 'C:\registry-export.reg' /y >"$said" 2>&1 && break
        grep -q 'Unable to find the specified registry key' "$said" && return 1
        if [ "$try" -ge "$REGISTRY_EXPORT_TRIES" ]; then
            echo "wine reg export $1 failed $try times: $(cat "$said")" >&2
            return 1
        fi
    done
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | perl -ne '
        BEGIN { $tree = shift(@ARGV) eq "tree" }
        if (/^\[(.*)\]$/) { $top //= $1; $key = $1; next }
        next unless defined $key && ($tree || $key eq $top);
        my $lead = $tree ? "$key\t" : "";
        if (/^"((?:[^"\\]|\\.)*)"="((?:[^"\\]|\\.)*)"$/) {
            my ($name, $data) = ($1, $2);
            s/\\(.)/$1/g for $name, $data;
            print "$lead$name\tREG_SZ\t$data\n";
        } elsif (/^"((?:[^"\\]|\\.)*)"=dword:([0-9a-f]{8})$/) {
            print "$lead$1\tREG_DWORD\t0x", sprintf("%x", hex $2), "\n";
        } elsif (/^"((?:[^"\\]|\\.)*)"=/) {
            print "$lead$1\tother\t\n";
        }' "$2"
}

# registry_values KEY: the values of KEY as "name<TAB>type<TAB>data" lines;
# fails when the key does not exist.
registry_values() { registry_export "$1" key; }

# registry_read KEY: reads the values of KEY for registry_value and
# registry_type, and keeps their lines in registry_lines; fails when the
# key does not exist.
declare -A registry_data=() registry_types=()
registry_lines=
registry_read() {
    local name type data
    registry_data=() registry_types=()
    registry_lines=$(registry_values "$1") || return 1
    while IFS=$'\t' read -r name type data; do
        [ -n "$name" ] || continue
        registry_data[$name]=$data
        registry_types[$name]=$type
    done <<<"$registry_lines"
}
# registry_value NAME, registry_type NAME: the data and the type of a value
# of the key read last, empty for a value it does not have.
registry_value() { echo "${registry_data[$1]:-}"; }
registry_type() { echo "${registry_types[$1]:-}"; }

key_exists() { wine reg query "$1" >/dev/null 2>&1; }

# registry_entries_named KEY NAME VALUE: "key<TAB>data" for each key below
# KEY whose DisplayName (or, without one, ProductName) is NAME, with the
# data of its value VALUE; nothing when KEY does not exist.
registry_entries_named() {
    local listing
    listing=$(registry_export "$1" tree) || return 0
    awk -F'\t' -v name="$2" -v wanted="$3" '
        !($1 in seen) { seen[$1]; order[++keys] = $1 }
        $3 == "REG_SZ" { data[$1, $2] = $4 }
        END {
            for (i = 1; i <= keys; i++) {
                key = order[i]
                shown = ((key, "DisplayName") in data) ? data[key, "DisplayName"] : data[key, "ProductName"]
                if (key != "" && shown == name) print key "\t" data[key, wanted]
            }
        }' <<<"$listing"
}
