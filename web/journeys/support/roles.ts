// The elements that can carry each role the journeys look for, so a lookup
// asks the engine for the role and name of a few candidates only.
const CANDIDATES = {
  button: "button, summary, input[type=button], input[type=submit], [role=button]",
  combobox: "select, input[list], [role=combobox]",
  dialog: "dialog, [role=dialog], [role=alertdialog]",
  heading: "h1, h2, h3, h4, h5, h6, [role=heading]",
  link: "a[href], [role=link]",
  list: "ul, ol, [role=list]",
  main: "main, [role=main]",
  navigation: "nav, [role=navigation]",
  listbox: "select, [role=listbox]",
  option: "option, [role=option]",
  radio: "input[type=radio], [role=radio]",
  region: "section, [role=region]",
  slider: "input[type=range], [role=slider]",
  spinbutton: "input[type=number], [role=spinbutton]",
  switch: "[role=switch]",
  tab: "[role=tab]",
  table: "table, [role=table], [role=grid]",
  textbox: "input:not([type]), input[type=text], input[type=search], textarea, [role=textbox]",
  tooltip: "[role=tooltip]",
} as const;

export type Role = keyof typeof CANDIDATES;

export function candidatesFor(role: Role, level?: number): string {
  if (role === "heading" && level !== undefined)
    return `h${level}, [role=heading][aria-level="${level}"]`;
  return CANDIDATES[role];
}

/**
 * Whether the role an engine computed is `wanted`. WebKitGTK computes
 * "textbox" for a number box, which the HTML mapping makes a spinbutton;
 * journeys ask for what the page means, so a number box counts as one.
 */
export function isRole(wanted: Role, computed: string, inputType: string | null): boolean {
  return (
    computed === wanted ||
    (wanted === "spinbutton" && computed === "textbox" && inputType === "number")
  );
}
