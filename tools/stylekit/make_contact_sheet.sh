#!/usr/bin/env bash
# The style kit's contact sheet: one screen showing every kit element, with sample texts
# in one script at their type sizes. Writes the sheet's scene for each of the five
# languages into the desktop tests' fixtures, and, with --shoot, photographs each in the
# window under Xvfb into the goldens that the style guide shows and hosts_tests compares.
#   tools/stylekit/make_contact_sheet.sh [--shoot]     (--shoot needs a built build/bin/temple)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
scenes="$root/tests/hosts/fixtures/assets/Scenes"
golden="$root/tests/hosts/golden"

ink="#3B2A20" cream="#FFF8EA" wood="#8A5A3B" stone_dark="#6F675E"

# A rectangle from its parent's top left: x y width height.
at() { echo "{\"type\": \"RectTransform\", \"anchorMin\": [0, 1], \"anchorMax\": [0, 1], \"pivot\": [0, 1], \"anchoredPosition\": [$1, $((-$2))], \"sizeDelta\": [$3, $4]}"; }
# A rectangle filling its parent less a margin: left bottom right top.
inset() { echo "{\"type\": \"RectTransform\", \"anchorMin\": [0, 0], \"anchorMax\": [1, 1], \"offsetMin\": [$1, $2], \"offsetMax\": [-$3, -$4]}"; }
image() { echo "{\"type\": \"Image\", \"sprite\": \"$1\"${2:+, \"imageType\": \"$2\"}}"; }
# text CONTENT SIZE COLOUR [ALIGNMENT]
text() { echo "{\"type\": \"Text\", \"text\": \"$1\", \"fontSize\": $2, \"color\": \"$3\", \"alignment\": \"${4:-MiddleCenter}\", \"wrap\": true}"; }

# A plate with its label: name rect sprite label colour.
plate() {
  cat <<JSON
{ "name": "$1", "components": [$2, $(image "$3" Sliced)], "children": [
  { "name": "Label", "components": [$(inset 16 10 16 10), $(text "$4" 40 "$5")] } ] }
JSON
}

# An icon cell: name x y icon count chosen.
cell() {
  local children=""
  [ -n "$4" ] && children="{ \"name\": \"Icon\", \"components\": [$(at 10 10 120 120), $(image "Icon:$4")] }"
  if [ -n "$5" ]; then
    children="$children, { \"name\": \"Badge\", \"components\": [$(at 72 92 64 44), $(image Game:badge_bg Sliced)], \"children\": [
        { \"name\": \"Text_Num\", \"components\": [$(inset 4 0 4 0), $(text "$5" 30 "$cream")] } ] }"
  fi
  if [ "$6" = chosen ]; then
    children="$children, { \"name\": \"Cur\", \"components\": [$(inset 0 0 0 0), $(image Game:cell_cur Sliced)] }"
  fi
  echo "{ \"name\": \"$1\", \"components\": [$(at "$2" "$3" 140 140), $(image Game:cell_bg Sliced)], \"children\": [$children] }"
}

# A list row: name y icon heading body button-sprite button-label label-colour dot.
row() {
  local dot=""
  [ "$9" = dot ] && dot=", { \"name\": \"Red\", \"components\": [$(at 192 -16 44 44), $(image Game:red_dot)] }"
  cat <<JSON
{ "name": "$1", "components": [$(at 48 "$2" 904 200), $(image Game:row_bg Sliced)], "children": [
  $(cell Cell 24 30 "$3" "" ""),
  { "name": "Name", "components": [$(at 188 20 448 56), $(text "$4" 44 "$ink" MiddleLeft)] },
  { "name": "Des", "components": [$(at 188 78 448 104), $(text "$5" 36 "$ink" UpperLeft)] },
  { "name": "Btn", "components": [$(at 660 55 220 90), $(image "$6" Sliced)], "children": [
    { "name": "Label", "components": [$(inset 12 8 12 8), $(text "$7" 40 "$8")] }$dot ] } ] }
JSON
}

# sheet LANGUAGE: writes Scenes/StyleKit_LANGUAGE.json from the sample texts set below.
sheet() {
  cat > "$scenes/StyleKit_$1.json" <<JSON
{ "objects": [
  { "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "match": 0}], "children": [
    { "name": "Backdrop", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image", "color": "$wood"}] },
    { "name": "Panel", "components": [$(inset 40 80 40 130), $(image Game:panel_bg Sliced)], "children": [
      { "name": "Title", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5], "sizeDelta": [640, 124]}, $(image Game:panel_title Sliced)], "children": [
        { "name": "Text", "components": [$(inset 90 14 90 14), $(text "$title" 52 "$cream")] } ] },
      { "name": "BtnClose", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [88, 88], "anchoredPosition": [-30, -30]}, $(image Game:btn_close)] },
      { "name": "Tabs", "components": [$(at 48 92 904 84)], "children": [
        { "name": "Tab1", "components": [$(at 0 0 260 84), $(image Game:tab_on Sliced)], "children": [
          { "name": "Label", "components": [$(inset 16 4 16 12), $(text "$tab1" 40 "$ink")] } ] },
        { "name": "Tab2", "components": [$(at 264 0 260 84), $(image Game:tab_off Sliced)], "children": [
          { "name": "Label", "components": [$(inset 16 4 16 20), $(text "$tab2" 40 "$wood")] } ] },
        { "name": "Tab3", "components": [$(at 528 0 260 84), $(image Game:tab_off Sliced)], "children": [
          { "name": "Label", "components": [$(inset 16 4 16 20), $(text "$tab3" 40 "$wood")] },
          { "name": "Red", "components": [$(at 222 -2 44 44), $(image Game:red_dot)] } ] } ] },
      $(row Row1 196 4207 "$row1" "$row1_des" Game:btn_red_s "$upgrade" "$cream" dot),
      $(row Row2 412 4208 "$row2" "$row2_des" Game:btn_hui_s "$max" "$stone_dark" ""),
      { "name": "Progress", "components": [$(at 48 640 904 100)], "children": [
        { "name": "Label", "components": [$(at 8 0 600 44), $(text "$progress" 30 "$wood" MiddleLeft)] },
        { "name": "Count", "components": [$(at 596 0 300 44), $(text "3 / 5" 30 "$wood" MiddleRight)] },
        { "name": "Track", "components": [$(at 0 52 904 44), $(image Game:bar_bg Sliced)], "children": [
          { "name": "Fill", "components": [$(inset 0 0 0 0), {"type": "Image", "sprite": "Game:bar_fill", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.6}] } ] } ] },
      { "name": "Buttons", "components": [$(at 48 776 904 236)], "children": [
        $(plate Primary "$(at 0 0 284 110)" Game:btn_red_m "$primary" "$cream"),
        $(plate Secondary "$(at 310 0 284 110)" Game:btn_green_m "$secondary" "$cream"),
        $(plate Disabled "$(at 620 0 284 110)" Game:btn_hui_m "$disabled" "$stone_dark"),
        $(plate PrimarySmall "$(at 32 136 220 90)" Game:btn_red_s "$ok" "$cream"),
        $(plate SecondarySmall "$(at 342 136 220 90)" Game:btn_green_s "$ok" "$cream"),
        $(plate DisabledSmall "$(at 652 136 220 90)" Game:btn_hui_s "$ok" "$stone_dark") ] },
      { "name": "Items", "components": [$(at 110 1048 780 300)], "children": [
        $(cell Cell1 0 0 4207 128 chosen), $(cell Cell2 160 0 4208 12 ""), $(cell Cell3 320 0 4209 3 ""),
        $(cell Cell4 480 0 "" "" ""), $(cell Cell5 640 0 "" "" ""),
        $(cell Cell6 0 160 "" "" ""), $(cell Cell7 160 160 "" "" ""), $(cell Cell8 320 160 "" "" ""),
        $(cell Cell9 480 160 "" "" ""), $(cell Cell10 640 160 "" "" "") ] },
      { "name": "Hint", "components": [$(at 48 1372 904 48), $(text "$hint" 30 "$wood")] } ] },
    { "name": "Tips", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5], "sizeDelta": [760, 110], "anchoredPosition": [0, 230]}, $(image Game:tips_bg Sliced)], "children": [
      { "name": "Content", "components": [$(inset 24 8 24 8), $(text "$toast" 36 "$cream")] } ] }
  ] }
] }
JSON
}

title="寺院" tab1="殿堂" tab2="僧人" tab3="任务"
row1="天王殿" row1_des="香客在此上香祈福，每次参拜奉上 12 铜钱。" upgrade="升级"
row2="香炉" row2_des="香火不断，已至最高等级。" max="满级"
progress="今日任务" primary="确定" secondary="观看视频" disabled="未解锁" ok="好的"
hint="轻点物品查看详情" toast="铜钱不足，请稍后再来"
sheet zh-Hans

title="寺院" tab1="殿堂" tab2="僧人" tab3="任務"
row1="天王殿" row1_des="香客在此上香祈福，每次參拜奉上 12 銅錢。" upgrade="升級"
row2="香爐" row2_des="香火不斷，已至最高等級。" max="滿級"
progress="今日任務" primary="確定" secondary="觀看影片" disabled="未解鎖" ok="好的"
hint="輕點物品查看詳情" toast="銅錢不足，請稍後再來"
sheet zh-Hant

title="お寺" tab1="お堂" tab2="僧侶" tab3="任務"
row1="天王殿" row1_des="参拝ごとに銅銭を 12 枚納めます。" upgrade="強化"
row2="香炉" row2_des="最高レベルに達しました。" max="最大"
progress="今日の任務" primary="決定" secondary="動画を見る" disabled="未解放" ok="OK"
hint="アイテムをタップで詳細" toast="銅銭が足りません"
sheet ja

title="วัด" tab1="วิหาร" tab2="พระสงฆ์" tab3="ภารกิจ"
row1="วิหารจตุโลกบาล" row1_des="ผู้มาเยือนจุดธูปขอพร ถวาย 12 เหรียญทุกครั้ง" upgrade="อัปเกรด"
row2="กระถางธูป" row2_des="ควันธูปไม่ขาดสาย ถึงระดับสูงสุดแล้ว" max="สูงสุด"
progress="ภารกิจวันนี้" primary="ตกลง" secondary="ดูวิดีโอ" disabled="ล็อกอยู่" ok="ตกลง"
hint="แตะไอเทมเพื่อดูรายละเอียด" toast="เหรียญทองแดงไม่พอ"
sheet th

title="Chùa" tab1="Điện" tab2="Sư thầy" tab3="Nhiệm vụ"
row1="Điện Thiên Vương" row1_des="Mỗi lượt lễ bái, khách cúng 12 đồng tiền." upgrade="Nâng cấp"
row2="Lư hương" row2_des="Hương khói không dứt, đã đạt cấp cao nhất." max="Tối đa"
progress="Nhiệm vụ hôm nay" primary="Đồng ý" secondary="Xem video" disabled="Chưa mở" ok="Được"
hint="Chạm vào vật phẩm để xem chi tiết" toast="Không đủ tiền đồng"
sheet vi

[ "${1:-}" = --shoot ] || exit 0
# The same window and moment as the desktop's golden test: 540 x 960, after 0.5 s.
for language in zh-Hans:40 zh-Hant:41 ja:22 th:36 vi:39; do
  name=${language%%:*} code=${language##*:}
  data="$(mktemp -d)"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1000x24" "$root/build/bin/temple" \
    --data-dir "$data" --assets "$root/tests/hosts/fixtures/assets" --scene "StyleKit_$name" --language "$code" \
    --screen 540x960 --screenshot "$golden/style_kit_$name.png" --after 0.5
  rm -rf "$data"
done
