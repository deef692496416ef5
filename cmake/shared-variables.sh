#!/bin/sh
# Writes the dynamic list of a library: the variables that its objects define weakly, those of inline functions and
# templates, which another library or a program may define too and which must then be one. Usage: NM OBJECTS OUTPUT,
# where OBJECTS is a file that names the objects, one a line. Type information and the names in it are left out: their
# copies may differ in address, as they are compared by name and only read. Virtual tables stay in: a cast to a final
# class compares an object's virtual table with its class's by address.
set -eu
nm=$1
objects=$2
output=$3
{
    echo '{'
    "$nm" --defined-only -P "@$objects" | awk '($2 == "V" || $2 == "u") && $1 !~ /^_ZT[IS]/ { print "  " $1 ";" }' |
        sort -u
    echo '};'
} >"$output.new"
mv "$output.new" "$output"
