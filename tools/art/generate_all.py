"""Regenerates every picture of assets/art from the scripts in this folder."""

import art_colorswitch
import art_dropthebox
import art_numbershooter
import care_props
import customization_art
import generate_character_props
import makeup_art
import generate_items
import generate_minigames
import generate_pet
import generate_props
import generate_rooms
import generate_ui
import generate_voice


def main():
    for module in (generate_pet, generate_rooms, generate_props, generate_ui, generate_items, generate_voice,
                   art_numbershooter, art_dropthebox, art_colorswitch, care_props,
                   generate_minigames, generate_character_props, customization_art, makeup_art):
        module.main()


if __name__ == "__main__":
    main()
