/** The experience table's limits and conversions, and the number formats. */
export interface CoreBindings {
  readonly MIN_LEVEL: number;
  readonly MAX_LEVEL: number;
  /** The highest experience any input or stored value may hold. */
  readonly XP_INPUT_MAX: number;
  /** Printed in place of a figure that does not apply. */
  readonly EM_DASH: string;
  /** The heading over the questions that end every tool page. */
  readonly FAQ_HEADING: string;
  xpForLevel(level: number): number;
  levelForXp(xp: number): number;
  formatInteger(value: number): string;
  formatNumber(value: number, digits: number): string;
  formatSignedGp(value: number): string;
}
