/**
 * One call of a binding, whose answer the declarations must type: the
 * `<area>-calls.ts` files beside this one list them, one file per area.
 */
export interface DeclaredCall {
  area: string;
  name: string;
  result: () => unknown;
}
