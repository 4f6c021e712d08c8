/** The experience table's limits and conversions, and the number formats. */
export interface CoreBindings {
  readonly MIN_LEVEL: number;
  readonly MAX_LEVEL: number;
  /** The highest experience any input or stored value may hold. */
  readonly XP_INPUT_MAX: number;
  xpForLevel(level: number): number;
  levelForXp(xp: number): number;
  formatInteger(value: number): string;
  formatNumber(value: number, digits: number): string;
  formatSignedGp(value: number): string;
  formatSignedNumber(value: number, digits: number): string;
  formatDuration(seconds: number): string;
}
