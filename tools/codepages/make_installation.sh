#!/usr/bin/env bash
# Makes a copy of sample/ whose mod, track and pace car names are written in a code page other
# than ASCII, for trying the program as a user of that script would:
#   tools/codepages/make_installation.sh TARGET 1251   Cyrillic names, below TARGET/Трассы/rFactor/
#   tools/codepages/make_installation.sh TARGET 1252   German names, below TARGET/Strecken/rFactor/
# The names inside the files are the code page's bytes (as a Windows editor writes them); the
# folder names on the disk are UTF-8, as Linux keeps them. Prints the installation's folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
target=${1:?target folder}
codepage=${2:?code page: 1251 or 1252}

case "$codepage" in
1251)
    top="Трассы"
    names=(
        "GT Masters Safety Car" "Машина безопасности ГТ"
        "GT Masters" "ГТ Мастерс"
        "Touring Cup" "Кубок туринга"
        "Open Wheel 2000" "Формула 2000"
        "Hammer Pace Car" "Пейс-кар Хаммер"
        "Falcon Safety Car" "Машина безопасности Фалькон"
        "Mills Long Circuit" "Миллс, длинная трасса"
        "Mills Raceway" "Автодром Миллс"
        "Kestrel Ring" "Кольцо Кестрел"
        "Kestrel Motorpark" "Мотопарк Кестрел"
        "Riverside Grand Prix" "Гран-при Риверсайд"
        "Riverside Park" "Парк Риверсайд"
    )
    scenes=("Mills_Long" "Миллс_Лонг" "Kestrel_Ring" "Кестрел_Ринг")
    folders=("Kestrel" "Кестрел")
    ;;
1252)
    top="Strecken"
    names=(
        "GT Masters Safety Car" "GT-Meisterschaft Sicherheitsfahrzeug"
        "GT Masters" "GT-Meisterschaft Österreich"
        "Touring Cup" "Tourenwagen-Pokal"
        "Hammer Pace Car" "Hammer Führungsfahrzeug"
        "Mills Long Circuit" "Mühlenring, große Schleife"
        "Mills Raceway" "Mühlenring"
        "Kestrel Ring" "Turmfalken-Ring"
        "Riverside Park" "Flußufer-Park"
    )
    scenes=("Mills_Long" "Mühlen_Lang" "Kestrel_Ring" "Falkenring_Süd")
    folders=("Kestrel" "Turmfalke")
    ;;
*)
    echo "code page 1251 or 1252" >&2
    exit 2
    ;;
esac

install="$target/$top/rFactor"
rm -rf "$install"
mkdir -p "$install"
cp -r sample/. "$install/"
rm -f "$install/.gitignore" "$install/README.md"
touch "$install/rFactor.exe"

# Replaces text in every mod, track and vehicle file, the new text in the code page's bytes.
# Perl is used for its byte-exact replacement; the texts are given to it through the
# environment so that no character needs quoting (the $ in Perl's code is Perl's own).
# shellcheck disable=SC2016
replace() {
    local from=$1 to
    to=$(printf '%s' "$2" | iconv -f UTF-8 -t "CP$codepage")
    find "$install" -type f \( -iname '*.rfm' -o -iname '*.gdb' -o -iname '*.veh' \) -print0 |
        FROM="$from" TO="$to" xargs -0 perl -pi -e 's/\Q$ENV{FROM}\E/$ENV{TO}/g'
}
for ((i = 0; i < ${#names[@]}; i += 2)); do
    replace "${names[i]}" "${names[i + 1]}"
done
# A scene name is the first line of its track file.
for ((i = 0; i < ${#scenes[@]}; i += 2)); do
    to=$(printf '%s' "${scenes[i + 1]}" | iconv -f UTF-8 -t "CP$codepage")
    # shellcheck disable=SC2016 # Perl's own variables
    find "$install" -type f -iname '*.gdb' -print0 |
        FROM="${scenes[i]}" TO="$to" xargs -0 perl -pi -e 's/\A\Q$ENV{FROM}\E(?=\r?$)/$ENV{TO}/ if $. == 1; close ARGV if eof'
done
for ((i = 0; i < ${#folders[@]}; i += 2)); do
    mv "$install/GameData/Locations/${folders[i]}" "$install/GameData/Locations/${folders[i + 1]}"
done
echo "$install"
