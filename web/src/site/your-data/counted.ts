/** "1 setting", "39 settings": the singular exactly when the count is 1. */
export function counted(amount: number, one: string, many: string): string {
  return `${amount.toLocaleString("en-US")} ${amount === 1 ? one : many}`;
}
