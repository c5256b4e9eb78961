#!/usr/bin/env bash
# The clang tools the scripts run, sourced by them: Debian 12's version 14, named by version,
# so formatting, checks and fuzzing do not change with whatever version is the default.
# install-deps.sh installs clang_packages.
clang_version=14
clang_format="clang-format-$clang_version"
clang_tidy="clang-tidy-$clang_version"
clang_cxx="clang++-$clang_version"
clang_packages=(
    "clang-$clang_version" "clang-format-$clang_version" "clang-tidy-$clang_version"
    "libclang-rt-$clang_version-dev"
)
