import { useEffect, useState } from "react";

/** The theme's colour tokens a chart draws with, read from the root element. */
export interface ThemeColours {
  foreground: string;
  mutedForeground: string;
  border: string;
  card: string;
  primary: string;
  destructive: string;
  mox: string;
  aga: string;
  lye: string;
  xp: string;
}

export type ColourName = keyof ThemeColours;

const TOKENS: Record<ColourName, string> = {
  foreground: "--foreground",
  mutedForeground: "--muted-foreground",
  border: "--border",
  card: "--card",
  primary: "--primary",
  destructive: "--destructive",
  mox: "--mox",
  aga: "--aga",
  lye: "--lye",
  xp: "--xp",
};

/** The token as a CSS value, for keys drawn in HTML that follow the theme by themselves. */
export function cssColour(name: ColourName): string {
  return `var(${TOKENS[name]})`;
}

export function readThemeColours(): ThemeColours {
  const style = getComputedStyle(document.documentElement);
  const colours = {} as ThemeColours;
  for (const [name, token] of Object.entries(TOKENS)) {
    colours[name as ColourName] = style.getPropertyValue(token).trim();
  }
  return colours;
}

/**
 * The root element's class list, which names the theme: a canvas does not
 * follow CSS variables by itself, so a chart redraws when this changes.
 */
export function useRootClass(): string {
  const [rootClass, setRootClass] = useState("");
  useEffect(() => {
    const root = document.documentElement;
    setRootClass(root.className);
    const observer = new MutationObserver(() => setRootClass(root.className));
    observer.observe(root, { attributes: true, attributeFilter: ["class"] });
    return () => observer.disconnect();
  }, []);
  return rootClass;
}
