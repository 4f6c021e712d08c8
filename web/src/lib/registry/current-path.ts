import { useLocation } from "react-router";

/** The page path without trailing slashes; "/" when nothing is left. */
export function currentPath(pathname: string): string {
  return pathname.replace(/\/+$/, "") || "/";
}

export function useCurrentPath(): string {
  return currentPath(useLocation().pathname);
}
