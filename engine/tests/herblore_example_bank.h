#pragma once

#include <string_view>

namespace quillmere::test_data {

// The example export of the Bank XP page, with Windows line ends and the
// header line that export plugins add.
inline constexpr std::string_view EXAMPLE_BANK =
    "Item id\tItem name\tItem quantity\r\n"
    "207\tGrimy ranarr weed\t87\r\n"
    "3051\tGrimy snapdragon\t40\r\n"
    "217\tGrimy dwarf weed\t51\r\n"
    "205\tGrimy harralander\t130\r\n"
    "5295\tRanarr seed\t60\r\n"
    "5300\tSnapdragon seed\t24\r\n"
    "5304\tTorstol seed\t12\r\n"
    "97\tHarralander potion (unf)\t24\r\n"
    "269\tTorstol\t31\r\n"
    "30007\tAga paste\t9276\r\n"
    "30009\tLye paste\t6410\r\n"
    "231\tSnape grass\t229\r\n"
    "995\tCoins\t1499195\r\n";

}  // namespace quillmere::test_data
