/**
 * "1 setting", "39 settings": the singular exactly when the count is 1. For
 * the texts of the site's own dialogs, which show without the engine; the
 * tools' texts count with the engine's countLabel.
 */
export function counted(amount: number, one: string, many: string): string {
  return `${amount.toLocaleString("en-US")} ${amount === 1 ? one : many}`;
}
