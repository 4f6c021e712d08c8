import { reportRefusedWrite } from "~/lib/storage/refused-writes";

export type Theme = "light" | "dark";

export const THEME_KEY = "theme";
export const DEFAULT_THEME: Theme = "dark";

/** The stored theme's bare text, or the default when it is absent or empty. */
export function readStoredTheme(): string {
  try {
    return window.localStorage.getItem(THEME_KEY) || DEFAULT_THEME;
  } catch {
    return DEFAULT_THEME;
  }
}

export function storeTheme(theme: string): void {
  try {
    window.localStorage.setItem(THEME_KEY, theme);
  } catch (error) {
    // The theme still applies for this run.
    reportRefusedWrite(error);
  }
}

/** Puts the theme's class on the root element, dropping the other theme's. */
export function applyTheme(theme: string): void {
  const root = document.documentElement;
  root.classList.remove("light", "dark");
  try {
    root.classList.add(theme);
  } catch {
    // A stored text with a space cannot be a class: like any unknown theme it
    // leaves the light styles, rather than breaking every page.
  }
  root.style.colorScheme = theme;
}

export function otherTheme(theme: string): Theme {
  return theme === "dark" ? "light" : "dark";
}

// Runs at the top of the body before any content, so the first paint already
// has the stored theme. Inline and standalone: no module has loaded yet.
export const THEME_SCRIPT = `(function(){try{var t=localStorage.getItem(${JSON.stringify(
  THEME_KEY,
)})||${JSON.stringify(DEFAULT_THEME)};var r=document.documentElement;r.classList.remove("light","dark");r.classList.add(t);r.style.colorScheme=t}catch(e){}})()`;
