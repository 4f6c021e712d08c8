import {
  createContext,
  type ReactNode,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useState,
} from "react";
import { applyTheme, DEFAULT_THEME, readStoredTheme, storeTheme, THEME_KEY } from "./theme";

interface ThemeContextValue {
  /** The applied theme; any stored text is kept as it is, known or not. */
  theme: string;
  setTheme: (theme: string) => void;
  /** Takes the stored theme again after something else replaced the entry, without writing it. */
  reloadTheme: () => void;
}

const ThemeContext = createContext<ThemeContextValue | null>(null);

// Colours change in one step: every transition is off while the class flips.
function applyWithoutTransitions(theme: string) {
  const style = document.createElement("style");
  style.textContent = "*,*::before,*::after{transition:none!important}";
  document.head.appendChild(style);
  applyTheme(theme);
  void window.getComputedStyle(document.body).opacity;
  window.setTimeout(() => style.remove(), 1);
}

export function ThemeProvider({ children }: { children: ReactNode }) {
  // The pre-rendered page shows the default; the stored theme follows on mount.
  const [theme, setThemeState] = useState<string>(DEFAULT_THEME);
  const [started, setStarted] = useState(false);

  useEffect(() => {
    setThemeState(readStoredTheme());
    setStarted(true);
  }, []);

  useEffect(() => {
    if (started) applyWithoutTransitions(theme);
  }, [theme, started]);

  useEffect(() => {
    const onStorage = (event: StorageEvent) => {
      if (event.key !== null && event.key !== THEME_KEY) return;
      const value = event.key === null ? null : event.newValue;
      if (value === null) storeTheme(DEFAULT_THEME);
      setThemeState(value || DEFAULT_THEME);
    };
    window.addEventListener("storage", onStorage);
    return () => window.removeEventListener("storage", onStorage);
  }, []);

  const setTheme = useCallback((next: string) => {
    storeTheme(next);
    setThemeState(next);
  }, []);

  const reloadTheme = useCallback(() => setThemeState(readStoredTheme()), []);

  const value = useMemo(() => ({ theme, setTheme, reloadTheme }), [theme, setTheme, reloadTheme]);
  return <ThemeContext.Provider value={value}>{children}</ThemeContext.Provider>;
}

export function useTheme(): ThemeContextValue {
  const context = useContext(ThemeContext);
  if (!context) throw new Error("useTheme must be used within a ThemeProvider");
  return context;
}
