#!/usr/bin/env python3
"""Drafts Traditional Chinese for Simplified Chinese lines read from stdin (one text a line).

A one-off helper for writing text/data/traditional_chinese.tsv: the draft must be reviewed by
hand, since the conversion is not one-to-one (干/幹/乾, 发/發/髮, 里/裏 ...). Needs OpenCC.
The build does not use it.
"""
import subprocess
import sys

# OpenCC's variant forms -> the forms the game's texts use.
VARIANTS = str.maketrans({'爲': '為', '着': '著', '竈': '灶', '麪': '麵', '牀': '床', '羣': '群',
                          '峯': '峰', '綫': '線', '僞': '偽', '衆': '眾', '祕': '秘', '啓': '啟',
                          '温': '溫', '鷄': '雞', '眞': '真', '鎭': '鎮', '奬': '獎', '擡': '抬',
                          '纔': '才', '箇': '個', '臺': '台'})
WORDS = [('工台', '工臺'), ('里', '裏'), ('幹淨', '乾淨'), ('此發', '此髮'), ('唸', '念'),
         ('傢什', '家什'), ('捱', '挨'), ('香菸', '香煙'), ('嫋嫋', '裊裊'), ('瓦制', '瓦製'),
         ('糊制', '糊製'), ('草蓆', '草席'), ('寡慾', '寡欲'), ('有鍾', '有鐘'), ('少乾', '少幹'),
         ('太沖', '太衝')]


def main():
    lines = sys.stdin.read().split('\n')
    protected = '\n'.join(l.replace('“', '\ue000').replace('”', '\ue001') for l in lines)
    out = subprocess.run(['opencc', '-c', 's2t'], input=protected, capture_output=True,
                         text=True, check=True).stdout
    for line in out.split('\n')[:len(lines)]:
        line = line.replace('\ue000', '“').replace('\ue001', '”').translate(VARIANTS)
        for simplified, traditional in WORDS:
            line = line.replace(simplified, traditional)
        print(line)


if __name__ == '__main__':
    main()
