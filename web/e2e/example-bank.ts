/** The example bank of the Bank XP page, row by row: id, name, quantity. */
export const EXAMPLE_BANK_ROWS = [
  ["207", "Grimy ranarr weed", "87"],
  ["3051", "Grimy snapdragon", "40"],
  ["217", "Grimy dwarf weed", "51"],
  ["205", "Grimy harralander", "130"],
  ["5295", "Ranarr seed", "60"],
  ["5300", "Snapdragon seed", "24"],
  ["5304", "Torstol seed", "12"],
  ["97", "Harralander potion (unf)", "24"],
  ["269", "Torstol", "31"],
  ["30007", "Aga paste", "9276"],
  ["30009", "Lye paste", "6410"],
  ["231", "Snape grass", "229"],
  ["995", "Coins", "1499195"],
] as const;

/** The example bank as a bank export holds it. */
export const EXAMPLE_BANK_EXPORT = EXAMPLE_BANK_ROWS.map((row) => row.join("\t")).join("\n");
