#!/bin/sh
# Starts Quorvane in the user's data folder, $XDG_DATA_HOME/Quorvane (by
# default ~/.local/share/Quorvane): the program keeps its files in the folder
# it is started in. The first start makes the folder and puts the help
# document in it, since the information index reads it from there; a copy
# the user already has is kept.
set -eu
unset CDPATH

# The package's files lie beside this script's real place, <prefix>/bin.
self=$(readlink -f -- "$0")
prefix=${self%/bin/*}

# The base folder must be absolute; any other value is ignored, as the XDG
# base directory rules say.
case ${XDG_DATA_HOME-} in
  /*) data_home=$XDG_DATA_HOME ;;
  *) data_home=${HOME:?HOME is not set}/.local/share ;;
esac
data=$data_home/Quorvane

# Folders made here are the user's alone.
(umask 077 && mkdir -p -- "$data")
# A link in its place, even a broken one, is the user's and left as it is.
if [ ! -e "$data/Quorhelp.rtf" ] && [ ! -L "$data/Quorhelp.rtf" ]; then
  cp -- "$prefix/share/quorvane/Quorhelp.rtf" "$data/Quorhelp.rtf"
fi
cd -- "$data"
exec "$prefix/libexec/quorvane/Quorvane" "$@"
