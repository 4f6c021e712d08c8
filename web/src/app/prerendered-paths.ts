// Every page of the site; "/404" is the catch-all route, exported as "404.html".
export const PRERENDERED_PATHS = ["/", "/404"] as const;
