"""The game's colours, as sRGB bytes. Ground colours are soft so that people and buildings stand out on them."""


def rgb(value):
    return (value >> 16, value >> 8 & 255, value & 255)


WHITE = rgb(0xFFFFFF)
CREAM = rgb(0xFFF3D9)
INK = rgb(0x33304A)
SLATE = rgb(0x59627F)
STEEL = rgb(0xB9C6D6)

RED = rgb(0xF0524B)
ORANGE = rgb(0xFF8F3A)
YELLOW = rgb(0xFFD23F)
GOLD = rgb(0xF5A91F)
LIME = rgb(0xA8E04A)
GREEN = rgb(0x3DBB66)
TEAL = rgb(0x22BDB0)
SKY = rgb(0x7FD4FA)
BLUE = rgb(0x3D8FEA)
NAVY = rgb(0x36508F)
PURPLE = rgb(0x9569E0)
PINK = rgb(0xFF86B0)
KHAKI = rgb(0xD6B77A)

PALE_WOOD = rgb(0xEDBF80)
WOOD = rgb(0xC98B50)
BARK = rgb(0x8F5B3A)

GRASS = rgb(0x97D65C)
FOREST_FLOOR = rgb(0x62B866)
LEAF = rgb(0x63C24F)
NEEDLES = rgb(0x2E9C6A)
TRAIL = rgb(0xEDCB8E)
SAND = rgb(0xF6E0A6)
SOIL = rgb(0xBA8355)
STONE = rgb(0xAAB0C2)
CLIFF = rgb(0x858CA8)
SNOW = rgb(0xF3F8FF)
ICE = rgb(0xA8E2F7)
WATER = rgb(0x45BDEB)
HOT_WATER = rgb(0x62E3DF)
