#pragma once

#include <array>
#include <string_view>

// The category of a library item. Each has its tab in the inventory.
enum class ItemType { Character, Weapon, Block, Firearm, Syringes, Transport };

inline constexpr std::array kItemTypes = {ItemType::Character, ItemType::Weapon,   ItemType::Block,
                                          ItemType::Firearm,   ItemType::Syringes, ItemType::Transport};

constexpr std::string_view ItemTypeName(ItemType type) {
    constexpr std::array kNames = {"Character", "Weapon", "Block", "Firearm", "Syringes", "Transport"};
    return kNames.at(static_cast<std::size_t>(type));
}
