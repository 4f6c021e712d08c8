/** The experience table's limits and conversions, and the number formats. */
export interface CoreBindings {
  readonly MIN_LEVEL: number;
  readonly MAX_LEVEL: number;
  /** The lowest and highest experience any input or stored value may hold. */
  readonly XP_INPUT_MIN: number;
  readonly XP_INPUT_MAX: number;
  /**
   * The one clamping rule of every input: a finite number floored and clamped
   * to min … max; anything else gives the fallback.
   */
  clampInteger(value: number, min: number, max: number, fallback: number): number;
  xpForLevel(level: number): number;
  levelForXp(xp: number): number;
  formatInteger(value: number): string;
  formatNumber(value: number, digits: number): string;
  formatSignedGp(value: number): string;
  formatSignedNumber(value: number, digits: number): string;
  formatDuration(seconds: number): string;
}
