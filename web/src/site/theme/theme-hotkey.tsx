import { useEffect } from "react";
import { isTypingTarget } from "../typing-target";
import { otherTheme } from "./theme";
import { useTheme } from "./theme-provider";

/** "d" switches the theme, unless the user is typing or holds a modifier. */
export function ThemeHotkey() {
  const { theme, setTheme } = useTheme();
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.metaKey || event.ctrlKey || event.altKey) return;
      if (isTypingTarget(document.activeElement) || isTypingTarget(event.target)) return;
      if (event.key !== "d") return;
      event.preventDefault();
      setTheme(otherTheme(theme));
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, [theme, setTheme]);
  return null;
}
